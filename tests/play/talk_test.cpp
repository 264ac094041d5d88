/*
 * Feeds scripted keys to talk() and checks the text it prints and the switches it sets. The
 * fixture puts two living enemies on the hero's cell, one with lines to speak and one without. A
 * test changes the enemies if it needs to and types its keys before calling talk(), which reads
 * them when it asks for a name.
 */
#include "play/talk.h"

#include "play_fixture.h"

namespace {

using namespace play;
using play_test::g_text;
using play_test::jo;
using play_test::type;

class Talk : public play_test::PlayTest {
  protected:
    void SetUp() override {
        PlayTest::SetUp();
        path(3, 2);
        hero_at(3, 2);
        name_enemy(0, "도깨비");
        name_enemy(1, "요정");
        data::definitions.enemy_talk[0][0].assign(jo("어흥!"));
        data::definitions.enemy_talk[0][1].assign(jo("보물은 북쪽에 있다."));
        // The leading space makes this line count as blank, so speech ends after the second line
        // and the fourth is never reached.
        data::definitions.enemy_talk[0][2].assign(jo(" 숨은 말"));
        data::definitions.enemy_talk[0][3].assign(jo("들리지 않는 말"));
        data::definitions.enemy_switch_on_talk[0] = 9;
        data::definitions.enemy_switch_on_talk[1] = 8;
        enemy(0, 0, 3, 2);
        enemy(1, 1, 3, 2);
    }
};

TEST_F(Talk, AKindSpeaksItsLinesUpToTheFirstBlankOneAndTurnsItsSwitchOn) {
    type("ehRoql<Enter><Esc>"); // 도깨비, then leave
    talk();
    // The prompt's own echo ends with "|"; then the lines between blank ones.
    EXPECT_NE(g_text.find("|\n\n어흥!\n보물은 북쪽에 있다.\n\n\n\n누구와 대화할까요?\n"),
              std::string::npos);
    EXPECT_EQ(g_text.find("들리지"), std::string::npos);
    EXPECT_EQ(g_text.substr(g_text.size() - 5), "|\n\n\n\n"); // an empty line leaves
    EXPECT_EQ(data::play_state.switches[9], 1);
}

TEST_F(Talk, AKindWithoutLinesSaysNothingAndTurnsNoSwitchOn) {
    type("dywjd<Enter><Esc>"); // 요정
    talk();
    EXPECT_EQ(data::play_state.switches[8], 0);
    EXPECT_NE(g_text.find("|\n\n\n\n\n누구와 대화할까요?"), std::string::npos);
}

TEST_F(Talk, ADefeatedEnemyStillHereCanBeTalkedTo) {
    // The last argument marks the enemy defeated. With the other one moved to (9, 9), nobody alive
    // shares the hero's cell, yet the name is still accepted.
    enemy(0, 0, 3, 2, 0);
    enemy(1, 1, 9, 9);
    type("ehRoql<Enter><Esc>");
    talk();
    EXPECT_NE(g_text.find("|\n\n어흥!\n"), std::string::npos);
    // It is not listed among the people here.
    EXPECT_EQ(g_text.find("도깨비["), std::string::npos);
}

TEST_F(Talk, NobodyHereOrNobodyOfThatName) {
    type("dkanrjt<Enter><Esc>"); // a name nobody here has
    talk();
    EXPECT_EQ(g_text.find("어흥"), std::string::npos);
    g_text.clear();
    // One enemy stands a column away and the other instance has kind -1, so neither counts as
    // present and the call ends without asking for a name.
    enemy(0, 0, 4, 2);
    enemy(1, -1, 3, 2);
    talk();
    EXPECT_EQ(g_text, "아무도 없습니다.\n\n\n");
}

} // namespace
