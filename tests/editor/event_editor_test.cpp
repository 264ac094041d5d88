// The event editor: the list of a place's effects, what each line edits in
// the place buffer and the ranges it keeps, the move bytes, and the
// highlighted label.
#include <cstring>
#include <string>

#include "data/lookups.h"
#include "editor/event_editor.h"
#include "screen_run.h"
#include "widgets/colours.h"

namespace {

using namespace editor_test;

std::string downs(int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += "<Down>";
    return s;
}

// Tests set fields of the place buffer, run a key script through edit and then check the place,
// the texts and the pixels that the run hands back.
class EventEditor : public EditorTest {
  protected:
    void SetUp() override {
        EditorTest::SetUp();
        // The buffer is a global and can still hold another test's values. It has to be cleared
        // before the data file is made, and load_place(0) then reads a fresh record into it.
        std::memset(&data::place_buffer, 0, sizeof data::place_buffer); // new places copy it
        default_data_file();
        data::load_place(0); // a record as a new data file holds it
        auto& d = data::definitions;
        d.item_names[0].assign("Sword");
        d.item_names[1].assign("Shield");
        d.item_names[2].assign("Bread");
        d.item_names[59].assign("Last");
    }
    static data::PlaceRecord& place() { return data::place_buffer; }
    // The editor on the place buffer; ESC added.
    static ScreenRun edit(const std::string& keys) {
        // The added Esc is meant for the list itself, so a script has to close each field or
        // chooser it opens; an open one would take that Esc instead.
        ScreenRun r = run_screen(keys + "<Esc>", [] {
            widgets::set_colours(15, 1); // as the cell's menu leaves them
            console::clear_window();
            editor::run_event_editor();
        });
        EXPECT_TRUE(r.outcome.returned) << keys;
        return r;
    }
};

TEST_F(EventEditor, ANewPlaceShowsNoItemsNoMoveAndNothingSet) {
    const ScreenRun r = edit("");
    const Outcome& o = r.outcome;
    EXPECT_TRUE(o.shows("<< 이벤트 만들기 >>"));
    EXPECT_TRUE(o.shows("돈증가            : 0"));
    EXPECT_TRUE(o.shows("통과              : 이벤트 조건에 안맞아도 통과가능함"));
    EXPECT_TRUE(o.shows("게임진행스위치ON  :  0번,  0번,  0번"));
    EXPECT_TRUE(o.shows("이벤트 완전삭제   : 이벤트 완전 삭제하지 않음"));
    EXPECT_TRUE(o.shows("얻는 아이템       : X"));
    EXPECT_TRUE(o.shows("상점의 취급아이템 : X"));
    EXPECT_TRUE(o.shows("수련소 실행       : 수련소 실행하지 않음"));
    EXPECT_TRUE(o.shows("장소이동(1~20)    : X=[ 0] / Y=[ 0]"));
    EXPECT_TRUE(o.shows("게임클리어        : 클리어안함"));
    // -1 marks an empty slot; 0 cannot, because it is the index of the first item.
    for (int8_t s : r.place.items_obtained) EXPECT_EQ(s, -1);
    for (int8_t s : r.place.shop_items) EXPECT_EQ(s, -1);
}

TEST_F(EventEditor, TheListShowsWhatThePlaceHolds) {
    auto& p = place();
    p.talk_lines[0].assign("Hello there");
    p.gain_money = 1234;
    p.gain_satiety = 56;
    p.blocks_passage = 1;
    p.switches_off[1] = 42;
    p.event_once = 1;
    p.items_obtained[0] = 1;
    p.items_obtained[1] = 77; // out of range: no item
    p.shop_items[4] = 59;
    p.training_centre = 2;
    // Moves are kept with 100 added, so 105 is shown as X 5 and 120 as Y 20.
    p.teleport_column = 105;
    p.teleport_row = 120;
    p.clears_game = 1;
    const Outcome o = edit("").outcome;
    for (const char* text :
         {"말하기            : Hello there", "돈증가            : 1234", "배고픔감소        : 56",
          "통과              : 이벤트 조건에 안맞으면 통과불가능",
          "게임진행스위치OFF :  0번, 42번,  0번", "이벤트 완전삭제   : 이벤트 완전 삭제함",
          "얻는 아이템       : Shield", "상점의 취급아이템 : Last",
          "수련소 실행       : 수련소B 실행함", "장소이동(1~20)    : X=[ 5] / Y=[20]",
          "게임클리어        : 클리어함"})
        EXPECT_TRUE(o.shows(text)) << text;
    // Three lines show obtained items. Slot 0 is Shield, slot 1 holds 77 and slot 2 is still -1,
    // so the X line is drawn twice.
    int unset_items = 0;
    for (const auto& t : o.texts) unset_items += t == "얻는 아이템       : X";
    EXPECT_EQ(unset_items, 2);
}

TEST_F(EventEditor, MoveBytesBelowOneHundredBecomeNoMove) {
    // The signed values 0 and -56 are both below 100. They are rewritten to 100, the byte for no
    // move, although the script does nothing but leave the editor.
    place().teleport_column = 0;
    place().teleport_row = 200; // -56 as a signed byte
    const ScreenRun r = edit("");
    EXPECT_EQ(r.place.teleport_column, 100);
    EXPECT_EQ(r.place.teleport_row, 100);
}

TEST_F(EventEditor, EachNumberLineEditsItsOwnFieldWithinItsRange) {
    place().gain_stamina = -3;
    std::string keys;
    // Enter opens the field, the number is typed, Enter accepts it and Down goes to the next line.
    // The values all differ, so a line that wrote to its neighbour's field would be noticed.
    for (int line = 1; line <= 7; ++line) {
        keys += "<Enter>";
        keys += line == 6 ? "123456" : std::to_string(10 + line); // 6: a four-character field
        keys += "<Enter><Down>";
    }
    const data::PlaceRecord p = edit(downs(1) + keys).place;
    EXPECT_EQ(p.gain_money.get(), 11);
    EXPECT_EQ(p.gain_strength.get(), 12);
    EXPECT_EQ(p.gain_agility.get(), 13);
    EXPECT_EQ(p.gain_defence.get(), 14);
    EXPECT_EQ(p.gain_stamina_limit.get(), 15);
    // Once the field is full, each further key overtypes its last character: 1234, then 1235, then
    // 1236.
    EXPECT_EQ(p.gain_satiety.get(), 1236);
    EXPECT_EQ(p.gain_stamina.get(), 17);
}

TEST_F(EventEditor, LongNumbersKeepEightDigits) {
    // The ninth digit overtypes the eighth, so eight nines remain.
    const data::PlaceRecord p = edit(downs(5) + "<Enter>999999999<Enter>").place;
    EXPECT_EQ(p.gain_stamina_limit.get(), 99999999);
}

TEST_F(EventEditor, FlagsFlipBetweenZeroAndOne) {
    struct Case {
        int line;
        uint8_t data::PlaceRecord::*flag;
    } cases[] = {{8, &data::PlaceRecord::blocks_passage},
                 {11, &data::PlaceRecord::event_once},
                 {22, &data::PlaceRecord::clears_game}};
    for (const Case& c : cases) {
        // Only the low bit of the stored byte counts, and its inverse is written as the whole
        // byte: 6 is even and becomes 1, 7 is odd and becomes 0. A second flip of 6 therefore
        // gives 0, not 6.
        for (auto [stored, once, twice] : {std::tuple{0, 1, 0}, {1, 0, 1}, {6, 1, 0}, {7, 0, 1}}) {
            place().*c.flag = static_cast<uint8_t>(stored);
            EXPECT_EQ(edit(downs(c.line) + "<Enter>").place.*c.flag, once) << c.line << stored;
            place().*c.flag = static_cast<uint8_t>(stored); // the run left its flip behind
            EXPECT_EQ(edit(downs(c.line) + "<Enter><Enter>").place.*c.flag, twice) << c.line;
        }
        // Cleared so that the next case starts with the other flags at 0.
        place().*c.flag = 0;
    }
}

TEST_F(EventEditor, TheTrainingLineCyclesThroughNoneAAndB) {
    // Enter steps from 0 to 1 to 2 and back to 0. A stored 7 lies outside this cycle and is still
    // 7 after two presses.
    for (auto [stored, presses, result] :
         {std::tuple{0, 1, 1}, {0, 2, 2}, {0, 3, 0}, {2, 1, 0}, {7, 2, 7}}) {
        place().training_centre = static_cast<uint8_t>(stored);
        std::string keys = downs(20);
        for (int i = 0; i < presses; ++i) keys += "<Enter>";
        EXPECT_EQ(edit(keys).place.training_centre, result) << stored << " " << presses;
    }
}

TEST_F(EventEditor, SwitchFieldsSitOnTheirNumbersAndStayBelowOneHundred) {
    place().switches_off[2] = 150;
    const ScreenRun r = edit("<Down><Down><Down><Down><Down><Down><Down><Down><Down>"
                             "<Enter>5<Enter>7<Enter><Esc><Down><Enter><Esc><Esc><Esc>");
    EXPECT_EQ(r.place.switches_on[0], 5);
    EXPECT_EQ(r.place.switches_on[1], 7);
    EXPECT_EQ(r.place.switches_on[2], 0);
    // No number was typed here: the field was left with Esc, and still the 150 does not survive.
    EXPECT_EQ(r.place.switches_off[2], 99) << "forced into 0..99 when shown";
    EXPECT_TRUE(r.outcome.shows("게임진행스위치ON  :  5번,  7번,  0번"));
}

TEST_F(EventEditor, ItemLinesChooseFromTheListDeleteOrKeep) {
    place().items_obtained[1] = 2;
    place().shop_items[4] = 2;
    const ScreenRun r = edit(downs(12) + "<Enter><Down><Enter>" // item 1: Shield
                             + "<Down><Enter><Del>"             // item 2: none
                             + downs(6) + "<Enter><Esc>");      // shop item 5 kept
    EXPECT_EQ(r.place.items_obtained[0], 1);
    EXPECT_EQ(r.place.items_obtained[1], -1);
    EXPECT_EQ(r.place.shop_items[4], 2);
    EXPECT_TRUE(r.outcome.shows("얻는 아이템       : Shield"));
}

// The sum is held in a signed byte, so 27 is the largest move that survives: 27 + 100 = 127. 28 +
// 100 = 128 wraps to -128 and 99 + 100 = 199 to -57; both are below 100 and so become 100.
TEST_F(EventEditor, MovesAreStoredPlusOneHundredAndLargeOnesBecomeNoMove) {
    struct Case {
        const char *x, *y;
        int column, row; // bytes after the next redraw
        const char* shown;
    } cases[] = {
        {"5", "20", 105, 120, "X=[ 5] / Y=[20]"},
        {"0", "1", 100, 101, "X=[ 0] / Y=[ 1]"},
        {"27", "28", 127, 100, "X=[27] / Y=[ 0]"},
        {"99", "3", 100, 103, "X=[ 0] / Y=[ 3]"},
    };
    for (const Case& c : cases) {
        const ScreenRun r =
            edit(downs(21) + "<Enter>" + c.x + "<Enter>" + c.y + "<Enter><Enter><Esc><Esc>");
        // Column and row are judged separately: with 99 and 3 the column falls back to 100 while
        // the row keeps 103.
        EXPECT_EQ(r.place.teleport_column, c.column) << c.x;
        EXPECT_EQ(r.place.teleport_row, c.row) << c.y;
        EXPECT_TRUE(r.outcome.shows(std::string("장소이동(1~20)    : ") + c.shown)) << c.x;
    }
}

TEST_F(EventEditor, TalkLinesAreEditedWithinFortyEightBytes) {
    // One letter more than the limit. Passing the line with Enter, without typing, is enough to
    // store it cut to 48.
    place().talk_lines[1].assign(std::string(49, 'a'));
    // The first Enter opens the talk lines and the other five finish one line each.
    const ScreenRun r = edit("<Enter>Hi<Enter><Enter><Enter><Enter><Enter>");
    EXPECT_EQ(r.place.talk_lines[0].view(), "Hi");
    EXPECT_EQ(r.place.talk_lines[1].view(), std::string(48, 'a'));
    EXPECT_TRUE(r.outcome.shows("말하기(5줄):"));
    EXPECT_TRUE(r.outcome.shows("말하기            : Hi"));
}

TEST_F(EventEditor, TheCursorLineLabelIsShownInvertedAndTheCursorStopsAtTheEnds) {
    const ScreenRun r = edit("<Up><Down><shot a.png>" + downs(25) + "<shot b.png>");
    const Shot a = read_shot("a.png"), b = read_shot("b.png");
    // Line 1 on row 4 (y 48-63): blue becomes yellow under NOT.
    EXPECT_EQ(a.at(16, 48), 14);
    // The inverted label is 19 cells of 8 pixels wide, from x 16 to 167; the pixel after it keeps
    // the blue background.
    EXPECT_EQ(a.at(167, 63), 14);
    EXPECT_EQ(a.at(168, 63), 1);
    EXPECT_EQ(a.at(16, 32), 1) << "line 0 is shown plainly again";
    EXPECT_EQ(b.at(16, 16 * 22 + 32), 14) << "line 22, the last";
    EXPECT_EQ(r.outcome.at(16, 48), 1) << "the area is put back";
}

TEST_F(EventEditor, ItemNamesFillingTheirFieldAreShownCutToTwentyBytes) {
    // With all 21 bytes filled the name has no end of its own, so the display has to stop after 20
    // by its own count instead of reading on.
    std::memset(data::definitions.item_names[3].bytes, 'B', 21); // no terminator
    place().items_obtained[0] = 3;
    place().shop_items[0] = 3;
    const Outcome o = edit("").outcome;
    const std::string name(20, 'B');
    // One match is due from the obtained item and one from the shop slot; a name cut at another
    // length matches neither.
    int shown = 0;
    for (const auto& t : o.texts)
        shown += t == "얻는 아이템       : " + name || t == "상점의 취급아이템 : " + name;
    EXPECT_EQ(shown, 2);
}

TEST_F(EventEditor, TheListIsRedrawnOnTheBackgroundTheLastEditLeft) {
    // After the talk lines the screen is cleared in the talk panel's red;
    // after a number, whose field puts the colours back, in blue again.
    const ScreenRun r = edit("<shot a.png><Enter><Enter><Enter><Enter><Enter><Enter><shot b.png>"
                             "<Down><Enter>5<Enter><shot c.png>");
    const Shot a = read_shot("a.png"), b = read_shot("b.png"), c = read_shot("c.png");
    // This pixel near the lower right corner is away from the list's texts, so it shows the colour
    // the screen was cleared in.
    EXPECT_EQ(a.at(620, 460), 1);
    EXPECT_EQ(b.at(620, 460), 4);
    EXPECT_EQ(b.at(24, 0), 1) << "the list's own text stays white on blue";
    EXPECT_EQ(c.at(620, 460), 1);
    EXPECT_EQ(r.place.gain_money.get(), 5);
}

} // namespace
