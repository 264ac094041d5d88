/*
 * Checks the text that describes the hero's place, with the people standing there grouped and
 * counted by kind, and the random loss of satiety. The enemies are put straight into the play
 * state, and the printed text is compared whole, line breaks and trailing commas included.
 */
#include "play/place_view.h"

#include "play/movement.h"
#include "play_fixture.h"

namespace {

using namespace play;
using play_test::g_text;

class PlaceView : public play_test::PlayTest {
  protected:
    void SetUp() override {
        PlayTest::SetUp();
        hero_at(2, 2);
        name_place(42, "장터");
        const char* names[] = {"개", "고양이", "쥐", "소", "말"};
        for (int k = 0; k < 5; ++k) name_enemy(k, names[k]);
    }
};

TEST_F(PlaceView, FiveKindsAreListedTwoToALine) {
    int n = 0;
    // Instances are filled from kind 4 down to 0, yet the list must come out in kind order; the
    // extra instance of kind 2 makes its count 2.
    for (int k = 4; k >= 0; --k) enemy(n++, k, 2, 2);
    enemy(n++, 2, 2, 2);
    show_place();
    EXPECT_EQ(g_text, "[ 장터 ] 입니다.\n\n이곳에 있는사람:\n\n"
                      "개[1], 고양이[1], \n쥐[2], 소[1], \n말[1], \n");
}

TEST_F(PlaceView, OnlyAliveInstancesOfExistingKindsAtTheHerosCellCount) {
    enemy(0, 0, 2, 2, 0); // defeated
    enemy(1, 1, 3, 2);    // elsewhere
    enemy(2, 7, 2, 2);    // kind without a name
    enemy(3, 29, 2, 2);   // likewise, the last kind
    enemy(4, 30, 2, 2);   // kinds out of range
    enemy(5, -1, 2, 2);
    enemy(6, 127, 2, 2);
    enemy(7, -128, 2, 2);
    name_enemy(8, " 숨음"); // begins with a space
    enemy(8, 8, 2, 2);
    enemy(9, 3, 2, 2);
    list_people_here();
    EXPECT_EQ(g_text, "\n소[1], \n");
    g_text.clear();
    // With the last countable enemy defeated, just the line break remains.
    enemy(9, 3, 2, 2, 0);
    list_people_here();
    EXPECT_EQ(g_text, "\n");
}

TEST_F(PlaceView, HungerNeverTakesSatietyBelowZero) {
    data::play_state.satiety = 1;
    // At one chance in three, fifty calls without a single loss are practically impossible, so the
    // value surely reaches 0 and is then pushed further.
    for (int i = 0; i < 50; ++i) get_hungry();
    EXPECT_EQ(data::play_state.satiety.get(), 0);
    data::play_state.satiety = 60;
    for (int i = 0; i < 90; ++i) get_hungry();
    // Ninety calls take about 30 from 60, which leaves wide room on both sides of the bounds.
    EXPECT_GT(data::play_state.satiety.get(), 0); // one chance in three each time
    EXPECT_LT(data::play_state.satiety.get(), 60);
}

} // namespace
