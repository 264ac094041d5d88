/*
 * Runs the eating, equipping, breaking and inventory screens on a small set of named items and
 * checks both the play state and the exact console text. A test sets item counts, queues the typed
 * words as one key script and then calls the screen, which takes its input from that script until
 * it returns. Because a request for a key beyond the script throws, a script that stops early also
 * proves that the screen ended by itself. The text piles up in g_text, so the tests match its
 * start for the first page and search it for later ones.
 */
#include "play/items_in_play.h"

#include "platform/host/clock.h"
#include "platform/host/host.h"
#include "scripted_keys.h"

namespace {

using namespace play;
using play_test::g_text;

// Asking for a key after the script is used up ends the test's run of the
// screen.
using test_support::ScriptEnded;

// Words typed on the 2-beolsik layout.
constexpr const char* HERB = "dirch<Enter>";    // 약초
constexpr const char* BREAD = "Qkd<Enter>";     // 빵
constexpr const char* KNIFE = "zkf<Enter>";     // 칼
constexpr const char* SWORD = "rja<Enter>";     // 검
constexpr const char* SHIELD = "qkdvo<Enter>";  // 방패
constexpr const char* BACK = "enl<Enter>";      // 뒤
constexpr const char* TAKE_OFF = "gowp<Enter>"; // 해제

class Items : public play_test::ScriptedPlayTest {
  protected:
    // The item number decides what an item does and which page lists it: here 0 raises stamina, 10
    // satiety, 20 and 21 strength, 30 defence, and a later test uses 50 for agility. Changing a
    // number moves the item to another kind.
    static constexpr int HERB_ITEM = 0, HIDDEN = 1, BREAD_ITEM = 10, KNIFE_ITEM = 20,
                         SWORD_ITEM = 21, SHIELD_ITEM = 30;
    // The base set-up comes first and leaves stamina at its limit of 10 and satiety at 100, so
    // food is refused unless a test lowers them. The sums expected later start from strength 10
    // and defence 3.
    void SetUp() override {
        PlayTest::SetUp();
        name_item(HERB_ITEM, "약초");
        // The leading space in the name keeps this item off the lists even when it is held.
        name_item(HIDDEN, " 숨은것");
        name_item(BREAD_ITEM, "빵");
        name_item(KNIFE_ITEM, "칼");
        name_item(SWORD_ITEM, "검");
        name_item(SHIELD_ITEM, "방패");
        const std::pair<int, int32_t> values[] = {{HERB_ITEM, 5},   {BREAD_ITEM, 30},
                                                  {KNIFE_ITEM, 7},  {SWORD_ITEM, 12},
                                                  {SHIELD_ITEM, 4}, {HIDDEN, 1000}};
        for (auto [i, v] : values) data::definitions.item_value[i] = v;
        state().strength = 10;
        state().defence = 3;
    }
    static data::PlayState& state() { return data::play_state; }
    // Sets the count instead of adding to it, so a test can also give zero or a negative number.
    static void hold(int item, int count) { state().item_count[item] = count; }
    static int held(int item) { return state().item_count[item].get(); }
};

TEST_F(Items, EatingDoesTheHeroGoodOrNothing) {
    // Stamina stops at the limit of 10 and satiety at 100: bread worth 30 takes 95 to 100, not
    // 125, and 50 to 80. When the number is already full the item is refused and its count stays
    // at 3.
    struct Case {
        int item;
        int32_t stamina, satiety;
        bool eaten;
        int32_t stamina_after, satiety_after;
    } cases[] = {
        {HERB_ITEM, 10, 50, false, 10, 50}, // stamina at its limit of 10
        {HERB_ITEM, 8, 50, true, 10, 50},   // cut back to the limit
        {HERB_ITEM, 2, 50, true, 7, 50},    {BREAD_ITEM, 2, 100, false, 2, 100},
        {BREAD_ITEM, 2, 95, true, 2, 100},  {BREAD_ITEM, 2, 50, true, 2, 80},
    };
    for (const Case& c : cases) {
        state().stamina = c.stamina;
        state().satiety = c.satiety;
        hold(c.item, 3);
        EXPECT_EQ(eat_item(c.item), c.eaten) << c.item << " " << c.stamina << " " << c.satiety;
        EXPECT_EQ(held(c.item), c.eaten ? 2 : 3);
        EXPECT_EQ(state().stamina.get(), c.stamina_after);
        EXPECT_EQ(state().satiety.get(), c.satiety_after);
    }
}

TEST_F(Items, TheEatingScreenListsHeldItemsPageByPage) {
    hold(HERB_ITEM, 2);
    hold(HIDDEN, 4);
    hold(BREAD_ITEM, 1);
    state().stamina = 5;
    // The first herb takes stamina from 5 to 10, so the second is refused and one is left. Bread
    // is refused as well, since satiety is still 100.
    keys(std::string(HERB) + HERB + BREAD + BACK + " <Enter><Enter>");
    eat();
    EXPECT_EQ(held(HERB_ITEM), 1); // the second one found stamina at its limit
    EXPECT_EQ(held(BREAD_ITEM), 1);
    EXPECT_EQ(held(HIDDEN), 4);
    EXPECT_EQ(state().stamina.get(), 10);
    // rfind with position 0 matches at the very start of the text, so this checks the first page
    // drawn and not a later redraw.
    EXPECT_EQ(g_text.rfind("\n<< 체력 증가품>>\n\n     약초[2] -> 체력증가: 5\n\n", 0), 0u)
        << g_text;
    EXPECT_NE(g_text.find("\n<< 배부름 증가품>>\n\n     빵[1] -> 배부름증가: 30\n\n"),
              std::string::npos);
    EXPECT_EQ(g_text.find("숨은것"), std::string::npos);
}

TEST_F(Items, EatingTheLastItemEndsTheScreen) {
    hold(KNIFE_ITEM, 1); // gear is not eaten
    keys("");            // no key is asked for
    EXPECT_NO_THROW(eat());
    EXPECT_EQ(g_text, "\n먹을것이 없습니다.\n\n");

    g_text.clear();
    hold(BREAD_ITEM, 1);
    state().satiety = 10;
    // The script ends with the bread, so eat() must return as soon as nothing edible is left; one
    // more key request would throw.
    keys(BREAD);
    eat();
    EXPECT_EQ(held(BREAD_ITEM), 0);
    EXPECT_EQ(state().satiety.get(), 40);
    EXPECT_NE(g_text.find("\n먹을것이 없습니다.\n\n"), std::string::npos);
}

TEST_F(Items, OneItemIsEquippedPerPageAndRaisesItsNumber) {
    hold(KNIFE_ITEM, 1);
    hold(SWORD_ITEM, 2);
    hold(SHIELD_ITEM, 1);
    // Strength is the base 10 plus the one weapon worn: knife 10 + 7 = 17, then sword 10 + 12 = 22
    // and not 29, because the knife's 7 is taken off first. Putting the same sword on again must
    // not add 12 twice.
    const std::string steps[] = {
        KNIFE,     // strength 17
        SWORD,     // 22: the knife comes off
        SWORD,     // 22: the same sword again
        TAKE_OFF,  // 10
        TAKE_OFF,  // 10: nothing on
        "<Left>",  // stays on the first page
        "<Right>", // armour
        SWORD,     // not on this page
        SHIELD,    // defence 7
        "<Left>",  // weapons
        KNIFE,     // strength 17
    };
    std::string script;
    for (const std::string& s : steps) script += s;
    keys(script + "<Enter>");
    equip();
    EXPECT_EQ(state().strength.get(), 17);
    EXPECT_EQ(state().defence.get(), 7);
    EXPECT_EQ(state().equipped[KNIFE_ITEM].get(), 1);
    EXPECT_EQ(state().equipped[SWORD_ITEM].get(), 0);
    EXPECT_EQ(state().equipped[SHIELD_ITEM].get(), 1);
    EXPECT_EQ(held(SWORD_ITEM), 2); // equipping uses nothing up
    EXPECT_EQ(g_text.rfind("\n<< 무장도구 >>\n\n     칼[ 1] -- 힘증가: 7 --> 비무장\n\n"
                           "     검[ 2] -- 힘증가: 12 --> 비무장\n\n",
                           0),
              0u)
        << g_text;
    // After the knife goes on, the page is drawn again with its state changed from 비무장 to 무장.
    EXPECT_NE(g_text.find("     칼[ 1] -- 힘증가: 7 --> 무장\n\n     검[ 2]"), std::string::npos);
    EXPECT_NE(g_text.find("\n<< 방어도구 >>\n\n     방패[ 1] -- 방어력증가: 4 --> 비무장\n\n"),
              std::string::npos);
}

TEST_F(Items, PagesStopAtTheFirstAndTheLast) {
    name_item(50, "신");
    hold(50, 1);
    data::definitions.item_value[50] = 3;
    // The knife is accepted after two steps left, so the first page was still showing. Five steps
    // right run past the end and must stay on the agility page, where "tls" types 신; the last
    // Enter is an empty line that leaves the screen.
    keys("<Left><Left>" + std::string(KNIFE) +
         "<Right><Right><Right><Right><Right>tls<Enter><Enter>");
    hold(KNIFE_ITEM, 1);
    equip();
    EXPECT_EQ(state().strength.get(), 17);
    EXPECT_EQ(state().agility.get(), 3);
    EXPECT_NE(g_text.find("\n<< 민첩장비 >>\n\n     신[ 1] -- 민첩성증가: 3 --> 비무장\n\n"),
              std::string::npos);
}

TEST_F(Items, BreakingSparesEquippedItems) {
    hold(HERB_ITEM, 2);
    hold(KNIFE_ITEM, 1);
    state().equipped[KNIFE_ITEM] = 1;
    // The knife is worn, so it is refused and stays listed; the herb then drops from 2 to 1, and
    // the empty line leaves.
    keys(std::string(KNIFE) + HERB + "<Enter>");
    break_item();
    EXPECT_EQ(held(KNIFE_ITEM), 1);
    EXPECT_EQ(held(HERB_ITEM), 1);
    EXPECT_EQ(g_text.rfind("\n\n약초[2], 칼[1], \n", 0), 0u) << g_text;
    EXPECT_NE(g_text.find("\n\n약초[1], 칼[1], \n"), std::string::npos);
}

TEST_F(Items, BreakingTheLastItemEndsTheScreen) {
    keys("");
    EXPECT_NO_THROW(break_item());
    EXPECT_EQ(g_text, "\n\n가진 아이템이 없습니다.\n\n");
    hold(SHIELD_ITEM, 1);
    keys(SHIELD);
    break_item();
    EXPECT_EQ(held(SHIELD_ITEM), 0);
}

TEST_F(Items, TheInventoryListsExistingItemsTwoToALine) {
    // In the third case three items are left out: the hidden one, number 40, which has no name,
    // and the sword with its negative count. A full pair ends its line without adding an empty one
    // after it.
    struct Case {
        std::vector<std::pair<int, int>> held;
        const char* list;
    } cases[] = {
        {{{HERB_ITEM, 1}}, "\n약초[1], \n"},
        {{{HERB_ITEM, 2}, {BREAD_ITEM, 1}, {SHIELD_ITEM, 3}}, "\n약초[2], 빵[1], \n방패[3], \n"},
        {{{HIDDEN, 5}, {40, 1}, {SWORD_ITEM, -3}, {KNIFE_ITEM, 100}, {SHIELD_ITEM, 1}},
         "\n칼[100], 방패[1], \n"},
        {{}, "\n"},
    };
    for (const Case& c : cases) {
        // The cases share one play state, so counts from the case before must be cleared.
        for (auto& n : state().item_count) n = 0;
        for (auto [i, n] : c.held) hold(i, n);
        g_text.clear();
        list_inventory();
        EXPECT_EQ(g_text, c.list);
    }
}

TEST_F(Items, ALongInventoryPausesAfterTwentyLines) {
    for (int i = 0; i < data::ITEM_COUNT; ++i) {
        name_item(i, "a" + std::to_string(i));
        hold(i, 1);
    }
    const uint64_t start = platform::elapsed_ms();
    list_inventory();
    // One pause lasts at least 500 ms and a second would bring the total to 1000, so the two
    // bounds together prove a single pause.
    EXPECT_GE(platform::elapsed_ms() - start, 500u);
    EXPECT_LT(platform::elapsed_ms() - start, 1000u); // once: there are thirty lines
}

} // namespace
