// The map-event editor: the cursor over the map with its status line, and
// the event menu of a cell with its four conditions, the event editor and
// the record stored when the menu is left.
#include <cstring>
#include <string>

#include "data/data_image.h"
#include "editor/editor_screens.h"
#include "editor/map_event_editor.h"
#include "screen_run.h"
#include "support/golden.h"

namespace {

using namespace editor_test;

class MapEventEditor : public EditorTest {
  protected:
    void SetUp() override {
        EditorTest::SetUp();
        std::memset(&data::place_buffer, 0, sizeof data::place_buffer); // new places copy it
        default_data_file();
        auto& d = data::definitions;
        d.item_names[0].assign("Sword");
        d.item_names[1].assign("Shield");
        d.item_names[2].assign("Bread");
    }
    // The editor on the keys, ESC added.
    static ScreenRun edit(const std::string& keys) {
        ScreenRun r = run_screen(keys + "<Esc>", [] { editor::run_map_event_editor(); });
        EXPECT_TRUE(r.outcome.returned) << keys;
        return r;
    }
    static data::PlaceRecord stored_place(const ScreenRun& r, int n) {
        data::PlaceRecord p{};
        const auto at = data::place_location(n);
        std::memcpy(&p, &r.image[at->block * data::BLOCK_SIZE + at->offset], sizeof p);
        return p;
    }
};

std::string repeat(const std::string& key, int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += key;
    return s;
}

TEST_F(MapEventEditor, TheStatusLineFollowsTheCursorWithinTheMap) {
    data::definitions.map_cells[0] = 1;
    data::definitions.place_names[0].assign("Gate");
    const ScreenRun r =
        edit("<Up><Left><shot a.png><Right>" + repeat("<Right>", 25) + repeat("<Down>", 25));
    const Outcome& o = r.outcome;
    EXPECT_TRUE(o.shows("장소이름-->"));
    EXPECT_TRUE(o.shows("MAPNUM:  1   X: 1   Y: 1   [길]"));
    EXPECT_TRUE(o.shows("Gate"));
    EXPECT_TRUE(o.shows("MAPNUM:  2   X: 2   Y: 1   [벽]"));
    EXPECT_TRUE(o.shows("MAPNUM: 20   X:20   Y: 1   [벽]"));
    EXPECT_TRUE(o.shows("MAPNUM:400   X:20   Y:20   [벽]"));
    EXPECT_FALSE(o.shows("X:21"));
    EXPECT_EQ(o.edit_changed, 0) << "moving changes nothing";

    const Shot a = read_shot("a.png");
    EXPECT_TRUE(test_support::matches_golden("map_event_editor", a.pixels));
    EXPECT_EQ(a.at(98, 104), 15) << "the cursor around the first cell";
    EXPECT_EQ(a.at(103, 103), 10) << "a path in the overview";
    EXPECT_EQ(a.at(113, 103), 4) << "a wall";
    EXPECT_EQ(a.at(69 * 8 + 4, 7 * 16 + 2), 14) << "the name field";
    EXPECT_EQ(o.at(288, 288), 15) << "the cursor on the last cell at the end";
}

TEST_F(MapEventEditor, TheCellMenuEditsTheConditionsOfTheCellChosen) {
    data::definitions.place_need_items[21][2] = 1;
    // Cell (1, 1) = place 21. Money; items: Bread, none, kept, Sword, kept,
    // and a key; trigger flipped three times; switch; leave.
    const ScreenRun r = edit("<Right><Down><Enter>"
                             "<Enter>42<Enter>"
                             "<Down><Enter><Down><Down><Enter><Del><Esc><Enter><Esc>x"
                             "<Down><Enter>abc<Enter>"
                             "<Down><Enter>150<Enter>"
                             "<Down><Down><Enter>");
    const auto& d = r.outcome.definitions;
    EXPECT_EQ(d.place_need_money[21].get(), 42);
    const int8_t items[] = {2, -1, 1, 0, -1};
    for (int s = 0; s < 5; ++s) EXPECT_EQ(d.place_need_items[21][s], items[s]) << s;
    EXPECT_EQ(d.place_trigger[21], 1);
    EXPECT_EQ(d.place_need_switch[21], 99);
    EXPECT_EQ(d.place_need_money[0].get(), 0);
    EXPECT_EQ(r.outcome.edit_changed, 1);
    const Outcome& o = r.outcome;
    for (const char* text :
         {"선택된 아이템", "1:                    X", "3:               Shield",
          "1:                Bread", "엔터-->아이템 선택, DELETE-->삭제, ESC-->통과",
          "다른조건과 조합하여 이벤트 실행", "주인공이 도착시-->", "주인공이 이용시-->",
          "현재 게임진행스위치 0 번 ON 일경우 실행", "게임진행 스위치(1~99): "})
        EXPECT_TRUE(o.shows(text)) << text;
}

TEST_F(MapEventEditor, EachKeyOnTheTriggerLineFlipsItBetweenArrivalAndUse) {
    struct Case {
        uint8_t stored;
        int flips;
        uint8_t result;
    } cases[] = {
        {0, 1, 1}, {0, 2, 0}, {1, 1, 0}, {1, 2, 1},
        {1, 3, 0}, {6, 1, 1}, {7, 1, 0}, // a byte from a foreign file: its low bit after the flip
    };
    for (const Case& c : cases) {
        data::definitions.place_trigger[0] = c.stored;
        // The first cell's menu, its trigger line, the flips, Enter; leave.
        const ScreenRun r = edit("<Enter><Down><Down><Enter>" + repeat("x", c.flips) +
                                 "<Enter><Down><Down><Down><Enter>");
        EXPECT_EQ(r.outcome.definitions.place_trigger[0], c.result)
            << int{c.stored} << " flipped " << c.flips;
    }
}

TEST_F(MapEventEditor, TheEventIsStoredWhenTheMenuIsLeftAfterOneMoreKey) {
    // Event editor: money gain 7, ESC; Enter is the extra key, then leave.
    const ScreenRun r = edit("<Right><Enter><Down><Down><Down><Down><Enter>"
                             "<Down><Enter>7<Enter><Esc><Enter><Down><Enter>");
    EXPECT_EQ(stored_place(r, 1).gain_money.get(), 7);
    EXPECT_EQ(stored_place(r, 0).gain_money.get(), 0);
    EXPECT_EQ(r.outcome.edit_changed, 1);
}

TEST_F(MapEventEditor, EnterAloneMarksTheDefinitionsChanged) {
    const ScreenRun r = edit("<Enter><Down><Down><Down><Down><Down><Enter>");
    EXPECT_EQ(r.outcome.edit_changed, 1);
    EXPECT_TRUE(r.outcome.shows("MAPNUM:  1   X: 1   Y: 1   [벽]"));
}

} // namespace
