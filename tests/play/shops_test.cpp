/*
 * Drives the shop and training-centre screens with typed key scripts, and checks the rules beneath
 * them by direct calls. A visit test first stocks the hero's place, then sets the money and the
 * script, runs open_shop_or_centre() to its end, and compares the play state and the text gathered
 * in g_text. The fixture, the screens and the assertions meet in global data (data::definitions,
 * data::play_state, g_text), so whatever a test needs must be set before the screen opens.
 */
#include "play/shops.h"

#include <climits>

#include "pictures/item_picture.h"
#include "platform/host/host.h"
#include "play/training.h"
#include "scripted_keys.h"

namespace {

using namespace play;
using play_test::g_text;

// Asking for a key after the script is used up ends the test's run of the
// screen.
using test_support::ScriptEnded;

// Words typed on the 2-beolsik layout.
constexpr const char* BUY = "tksek<Enter>";  // 산다
constexpr const char* SELL = "vksek<Enter>"; // 판다
constexpr const char* HERB = "dirch<Enter>"; // 약초
constexpr const char* BREAD = "Qkd<Enter>";  // 빵
constexpr const char* DANCE = "cna<Enter>";  // 춤
constexpr const char* BOW = "ghkf<Enter>";   // 활

using test_support::count_of;

class Shops : public play_test::ScriptedPlayTest {
  protected:
    // Cells are numbered column + 20 * row, so (4, 3) is cell 64. This must stay the place where
    // SetUp puts the hero, because open_shop_or_centre() takes no argument and works on where he
    // stands.
    static constexpr int HERE = 4 + 20 * 3;
    static constexpr int HERB_ITEM = 2, BREAD_ITEM = 13;
    void SetUp() override {
        PlayTest::SetUp();
        hero_at(4, 3);
        name_item(HERB_ITEM, "약초");
        name_item(BREAD_ITEM, "빵");
        // A leading space makes a name count as absent. Item 7 and subject 1 below are named this
        // way so that the lists can be seen to leave them out.
        name_item(7, " 숨은것");
        item(HERB_ITEM, 7, 5);
        item(BREAD_ITEM, 20, 30);
        // A place whose trigger is 0 opens neither shop nor centre, so without this line the
        // visits would print nothing.
        data::definitions.place_trigger[HERE] = 1;
        data::definitions.training_subject_names[1][1].assign(jo(" 숨음"));
        data::definitions.training_subject_names[1][2].assign(jo("춤"));
        data::definitions.training_subject_names[1][3].assign(jo("활"));
        subject(1, 2, {1, 2, 3, 4, 10});
        subject(1, 3, {5, 5, 5, 5, 100});
    }
    static std::string jo(std::string_view utf8) { return play_test::jo(utf8); }
    static void item(int i, int32_t price, int32_t value) {
        data::definitions.item_price[i] = price;
        data::definitions.item_value[i] = value;
    }
    // The values stand in the order strength, agility, defence, stamina limit, price: {1, 2, 3, 4,
    // 10} costs 10 and adds 4 to the stamina limit.
    static void subject(int t, int j, std::array<int32_t, 5> values) {
        for (int k = 0; k < 5; ++k) data::definitions.training_values[t][j][k] = values[k];
    }
    // Unused slots are passed as -1. The centre is counted from 1, with 0 for none, while the
    // subject tables count from 0: centre 2 teaches the subjects of table 1.
    static void sells(std::array<int8_t, 5> slots, uint8_t centre = 0) {
        with_place(HERE, [&](data::PlaceRecord& r) {
            for (int s = 0; s < 5; ++s) r.shop_items[s] = slots[s];
            r.training_centre = centre;
        });
        // The record has to be loaded after it is edited, so that the visit works with the new
        // slots.
        data::load_place(HERE);
    }
    static data::PlayState& state() { return data::play_state; }
};

TEST_F(Shops, OnlyExistingItemsAreForSaleInSlotOrder) {
    data::PlaceRecord r{};
    const int8_t slots[] = {60, BREAD_ITEM, -1, 7, HERB_ITEM}; // 60 is past the last item
    for (int s = 0; s < 5; ++s) r.shop_items[s] = slots[s];
    ItemList list = shop_list(r);
    ASSERT_EQ(list.count, 2);
    EXPECT_EQ(list.items[0], BREAD_ITEM);
    EXPECT_EQ(list.items[1], HERB_ITEM);
    for (int bad : {-128, -2, 0, 59, 127}) { // unnamed items and bytes out of range
        // Slots 1 and 4 held the two valid items, so replacing both leaves nothing to sell and a
        // count of 0 proves that the odd value was refused too.
        r.shop_items[1] = r.shop_items[4] = static_cast<int8_t>(bad);
        EXPECT_EQ(shop_list(r).count, 0) << bad;
    }
}

// Buying needs money of at least the price and fewer than a hundred held. Selling needs one held
// and money below 99999999; it pays half the price, rounded towards zero, so 7 gives 3 and -7
// gives -3. At 99999998 the sum would be 100000001 and is cut to 99999999.
TEST_F(Shops, BuyingAndSellingRules) {
    struct Case {
        bool buying;
        int32_t money, price;
        int16_t held;
        bool done;
        int32_t money_after;
    } cases[] = {
        {true, 10, 10, 0, true, 0},
        {true, 9, 10, 0, false, 9},       // too little money
        {true, 500, 10, 100, false, 500}, // a hundred held already
        {true, 5, -10, 0, true, 15},
        {true, INT32_MIN, INT32_MIN, 0, true, 0},
        {false, 0, 7, 1, true, 3}, // half the price
        {false, 0, -7, 1, true, -3},
        {false, 0, 7, 0, false, 0},
        {false, 99999999, 7, 1, false, 99999999},
        {false, 99999998, 7, 1, true, 99999999}, // cut to the limit
    };
    for (const Case& c : cases) {
        state().money = c.money;
        state().item_count[HERB_ITEM] = c.held;
        state().equipped[HERB_ITEM] = 1; // selling does not care
        data::definitions.item_price[HERB_ITEM] = c.price;
        EXPECT_EQ(c.buying ? buy(HERB_ITEM) : sell(HERB_ITEM), c.done) << c.money << " " << c.price;
        EXPECT_EQ(state().money.get(), c.money_after) << c.money << " " << c.price;
        // A refused trade must leave the count as it was, just as money_after repeats the starting
        // money in those cases.
        const int change = c.done ? (c.buying ? 1 : -1) : 0;
        EXPECT_EQ(state().item_count[HERB_ITEM].get(), c.held + change) << c.money;
        EXPECT_EQ(state().equipped[HERB_ITEM].get(), 1);
    }
}

TEST_F(Shops, AVisitBuysAndSellsUntilEmptyLinesAndOpensNoCentre) {
    sells({-1, HERB_ITEM, BREAD_ITEM, -1, -1}, 2);
    state().money = 30;
    // An empty line leaves the buying or selling list and returns to the question what to do;
    // there Esc ends the visit. The second herb is offered for sale when none is left, so it
    // brings no money.
    keys(std::string(BUY) + HERB + BREAD + BREAD + "<Enter>" + SELL + HERB + HERB + "<Enter>" +
         "abc<Enter><Esc>");
    open_shop_or_centre();
    EXPECT_EQ(state().money.get(), 6); // 30 - 7 - 20 + 3; the second bread was too dear
    EXPECT_EQ(state().item_count[HERB_ITEM].get(), 0);
    EXPECT_EQ(state().item_count[BREAD_ITEM].get(), 1);
    // The visit has to close the windows it opened, or they would stay on the stack for the next
    // screen.
    EXPECT_EQ(console::window_stack_depth(), 0);

    const std::string prompt =
        "\n무었을 하시겠습니까?(산다,판다)\n나가시려면 아무키나 누르십시요\n";
    // The four prompts are answered by the buying word, the selling word, "abc" and Esc.
    EXPECT_EQ(count_of(g_text, prompt), 4u) << g_text; // another word asks again
    EXPECT_EQ(g_text.find("수련소"), std::string::npos);
    EXPECT_NE(g_text.find("\n        이름: 약초" + std::string(16, ' ') + "  증가치:        5\n" +
                          "        소유:   0개" + std::string(19, ' ') + "가격:        7\n"),
              std::string::npos)
        << g_text;
    EXPECT_NE(g_text.find("        소유:   1개" + std::string(17, ' ') + "판매가:       10\n"),
              std::string::npos)
        << g_text;
    // Four buying words (herb, bread, bread, empty) and three selling words (herb, herb, empty)
    // make seven listings.
    EXPECT_EQ(count_of(g_text, "이름: 빵"), 7u); // before each buying and selling word
    const std::string closing = "\n감사합니다. 또 이용해 주십시요.\n";
    EXPECT_EQ(g_text.substr(g_text.size() - closing.size()), closing);
}

TEST_F(Shops, EveryItemIsDrawnAtOneSpotAndTheLastStaysInView) {
    pictures::working_picture = {};
    for (auto& p : pictures::working_picture.pixels) p = 14;
    pictures::pack_picture(3);
    // Clearing the working picture again keeps the 14s of picture 3 out of picture 4, which is 0
    // except for one corner pixel.
    pictures::working_picture = {};
    pictures::pixel_at(pictures::working_picture, 0, 0) = 9;
    pictures::pack_picture(4);
    data::definitions.item_picture[HERB_ITEM] = 3;
    data::definitions.item_picture[BREAD_ITEM] = 4;
    sells({HERB_ITEM, BREAD_ITEM, -1, -1, -1});
    // The first empty line leaves the buying list and the second leaves the shop, so nothing is
    // bought and the pictures come from the listing alone.
    keys(std::string(BUY) + "<Enter><Enter>");
    open_shop_or_centre();
    EXPECT_EQ(play_test::pixel(16, 320), 9);
    // A 14 here would mean that picture 3 shows through the zero pixels of picture 4, drawn after
    // it at the same spot.
    EXPECT_EQ(play_test::pixel(17, 321), 0); // the black square under the last picture
    EXPECT_EQ(play_test::pixel(46, 350), 0); // 31 x 31
}

TEST_F(Shops, WhatAPlaceOpens) {
    struct Case {
        uint8_t trigger;
        std::array<int8_t, 5> slots;
        uint8_t centre;
        const char* opens; // the greeting printed, or "" for nothing
    } cases[] = {
        {1, {HERB_ITEM, -1, -1, -1, -1}, 2, "무었을"},
        {0, {HERB_ITEM, -1, -1, -1, -1}, 0, ""}, // an arrival place never sells
        {0, {-1, -1, -1, -1, -1}, 2, ""},
        {1, {7, 60, -1, -1, -1}, 0, ""},
        {1, {7, 60, -1, -1, -1}, 2, "수련소입니다."}, // no valid item: the centre
        {1, {-1, -1, -1, -1, -1}, 1, ""},             // centre A has no subjects
        {1, {-1, -1, -1, -1, -1}, 3, ""},             // no such centre
        {1, {-1, -1, -1, -1, -1}, 255, ""},
    };
    for (const Case& c : cases) {
        // Printed text gathers from case to case, so an old greeting would otherwise satisfy or
        // spoil the next check.
        g_text.clear();
        data::definitions.place_trigger[HERE] = c.trigger;
        sells(c.slots, c.centre);
        const bool opened = *c.opens != 0;
        keys(opened ? "<Enter>" : ""); // a key asked for where nothing opens ends the run
        EXPECT_NO_THROW(open_shop_or_centre()) << int{c.trigger} << " " << int{c.centre};
        if (opened)
            EXPECT_NE(g_text.find(c.opens), std::string::npos) << g_text;
        else
            EXPECT_EQ(g_text, "") << int{c.trigger} << int{c.centre};
    }
}

TEST_F(Shops, ATrainingVisitRepeatsSubjectsWhileTheMoneyLasts) {
    sells({-1, -1, -1, -1, -1}, 2);
    state().money = 25;
    state().strength = 1;
    // With 25 to spend, two dances at 10 leave 5; the third dance and the bow at 100 are refused,
    // yet the visit goes on until the empty line.
    keys(std::string(DANCE) + DANCE + DANCE + BOW + "<Enter>");
    open_shop_or_centre();
    EXPECT_EQ(state().money.get(), 5);
    EXPECT_EQ(state().strength.get(), 3);
    EXPECT_EQ(state().agility.get(), 4);
    EXPECT_EQ(state().defence.get(), 6);
    EXPECT_EQ(state().stamina_limit.get(), 18);
    // Training lifts the stamina limit by 4 a time, from 10 to 18, but does not refill the stamina
    // itself.
    EXPECT_EQ(state().stamina.get(), 10);

    // rfind with position 0 can match at the very start alone, so this also proves that nothing is
    // printed before the greeting.
    EXPECT_EQ(g_text.rfind("\n어서오십시요.  수련소입니다.\n\n", 0), 0u) << g_text;
    const std::string dance = "\n과목:  춤" + std::string(18, ' ') +
                              " 가격:          10 체력증가:       4\n"
                              "힘증가:        1            민첩증가:       2 방어증가:       3\n";
    // The subjects are listed before each of the five answers: three dances, the bow and the empty
    // line.
    EXPECT_EQ(count_of(g_text, dance), 5u) << g_text;
    EXPECT_EQ(count_of(g_text, "과목:  활"), 5u);
    EXPECT_EQ(g_text.find("숨음"), std::string::npos);
    const std::string closing = "\n감사합니다.  또 이용해 주십시요\n\n";
    EXPECT_EQ(g_text.substr(g_text.size() - closing.size()), closing);
}

TEST_F(Shops, TrainingRaisesNumbersWithWrapAroundAndTheLimits) {
    // The sum 1 + INT32_MAX wraps to INT32_MIN, which the upper limit does not touch, while 5 +
    // 99999999 is cut. The price of -5 pays the hero, so he can train with no money.
    subject(0, 4, {INT32_MAX, 99999999, 0, 0, -5});
    data::definitions.training_subject_names[0][4].assign("x");
    state().strength = 1;
    state().agility = 5;
    state().money = 0;
    EXPECT_TRUE(train(0, 4));
    EXPECT_EQ(state().strength.get(), INT32_MIN); // wrapped; no lower limit
    EXPECT_EQ(state().agility.get(), 99999999);   // cut to the limit
    EXPECT_EQ(state().money.get(), 5);
    EXPECT_EQ(training_list(0).count, 1);
    EXPECT_EQ(training_list(2).count, 0);
    // Tables are counted from 0 here, and an index below that gives an empty list.
    EXPECT_EQ(training_list(-1).count, 0);
}

} // namespace
