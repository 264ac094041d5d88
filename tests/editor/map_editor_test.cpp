/*
 * Checks the map editor by queueing key codes, running it until F10 and then reading back the
 * definitions, the recorded texts and the pixels. The overview, the placement list and the list of
 * enemies on a cell are also called directly, without the key loop. Keys have to be queued before
 * the run, because the editor takes them from the buffer. The definitions, the list position
 * placement_top and the flag edit_changed are globals that outlast a run, while the cursor starts
 * on the first cell each time.
 */
#include <algorithm>

#include "editor/editor_screens.h"
#include "map_items_fixture.h"

using namespace map_items_test;
using editor::list_enemies_at;
using editor::placement_top;
using editor::show_placement_list;
using input::KEY_DEL, input::KEY_DOWN, input::KEY_ENTER, input::KEY_F1, input::KEY_F10,
    input::KEY_F2, input::KEY_LEFT, input::KEY_PGDN, input::KEY_PGUP, input::KEY_RIGHT,
    input::KEY_SPACE, input::KEY_TAB, input::KEY_UP;

namespace {

class MapEditorTest : public MapItemsTest {
  protected:
    // The last status line the editor showed.
    static std::string last_status() {
        // A run can print several status lines, so later matches replace earlier ones; the result
        // is empty if there was none.
        std::string status;
        for (const auto& t : recorded_texts())
            if (t.rfind("MAPNUM:", 0) == 0) status = t;
        return status;
    }
    static bool has_text(const std::string& text) {
        // Kept in one local copy so that begin and end belong to the same vector.
        const auto texts = recorded_texts();
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
};

TEST_F(MapEditorTest, OverviewDrawsPathsGreenAndWallsRedAndNothingElse) {
    struct Case {
        int cell;
        uint8_t byte;
        int colour; // of the square; 0 is the untouched black screen
    } cases[] = {{0, 1, 10}, {1, 0, 4}, {2, 5, 0}, {21, 255, 0}, {399, 1, 10}, {398, 0, 4}};
    // 7 is neither wall nor path, so the cells outside the table draw nothing that could reach
    // into the checked gaps.
    std::fill(std::begin(defs().map_cells), std::end(defs().map_cells), uint8_t{7});
    for (const Case& c : cases) defs().map_cells[c.cell] = c.byte;
    editor::draw_map_overview(50, 60);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cell);
        // Cells lie 10 pixels apart, 20 to a row: cell 399 is column 19, row 19 and starts at
        // (240, 250).
        const int x = 50 + 10 * (c.cell % 20), y = 60 + 10 * (c.cell / 20);
        EXPECT_EQ(count_colour(x, y, x + 6, y + 6, c.colour), 49); // 7 x 7 square
        EXPECT_EQ(pixel(x + 7, y), 0);                             // the gap of the pitch
        EXPECT_EQ(pixel(x, y + 7), 0);
    }
}

// The selected record stands on the middle one of five lines, so it is top + 2. The top therefore
// runs from -2, with record 0 selected, to 397, with record 399 selected, and a step past either
// end leaves it alone.
TEST_F(MapEditorTest, PlacementListMovesWithinItsEnds) {
    struct Case {
        int16_t top;
        int step;
        int16_t top_after, selected;
    } cases[] = {
        {0, editor::LIST_SHOW, 0, 2},       {0, editor::LIST_UP, -1, 1},
        {-2, editor::LIST_UP, -2, 0},       {-1, editor::LIST_UP, -2, 0},
        {396, editor::LIST_DOWN, 397, 399}, {397, editor::LIST_DOWN, 397, 399},
        {10, editor::LIST_DOWN, 11, 13},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.top << " step " << c.step);
        placement_top = c.top;
        EXPECT_EQ(show_placement_list(c.step), c.selected);
        EXPECT_EQ(placement_top, c.top_after);
    }
}

TEST_F(MapEditorTest, PlacementListShowsRecordsKindsAndBlankLinesPastTheEnds) {
    // Kinds count from 1, so kind 1 takes the name at index 0, and kind 0 means that no enemy is
    // chosen.
    defs().enemy_names[0].assign(jo("슬라임"));
    defs().enemy_placements[0] = {1, 3, 4, 0, 0};
    defs().enemy_placements[1] = {0, 20, 20, 0, 0};
    defs().enemy_placements[2] = {31, 1, 1, 0, 0}; // a kind out of range counts as none
    placement_top = -1;
    // The step moves the top to -2 and the lines stand for records -2 to 2. The first two do not
    // exist and are printed as blanks rather than left out.
    show_placement_list(editor::LIST_UP);
    const std::string blank(31, ' ');
    EXPECT_EQ(recorded_texts(),
              (std::vector<std::string>{blank, blank, "  1:              슬라임   3: 4",
                                        "  2: < 적번호 선택안됨 >  20:20",
                                        "  3: < 적번호 선택안됨 >   1: 1"}));
    // white on dark grey, and the colours put back
    EXPECT_EQ(pixel(8 * 44 + 4, 16 * 11 + 8), 8);
    EXPECT_EQ(console::current_window().fg, 15);
    EXPECT_EQ(console::current_window().bg, 0);

    // Without this the count of five below would include the first list.
    g_texts.clear();
    placement_top = 397;
    // The top is already at its end and stays at 397, so the lines stand for records 397 to 401.
    // Shown numbers are one higher than the index, hence 400 for record 399.
    show_placement_list(editor::LIST_DOWN);
    const auto texts = recorded_texts();
    ASSERT_EQ(texts.size(), 5u);
    EXPECT_EQ(texts[2], "400: < 적번호 선택안됨 >   0: 0");
    EXPECT_EQ(texts[3], blank);
    EXPECT_EQ(texts[4], blank);
}

TEST_F(MapEditorTest, EnemiesOnACellWithoutAnyPrintOnlyTheEndAndWaitForNothing) {
    defs().enemy_placements[5] = {0, 2, 3, 0, 0}; // on the cell but without a kind
    // Column and row are the asked ones swapped, so mixing them up would list this enemy.
    defs().enemy_placements[6] = {1, 3, 2, 0, 0}; // another cell
    list_enemies_at(2, 3);                        // no key given: a wait would hang
    EXPECT_EQ(recorded_texts(), std::vector<std::string>{"<더이상 없음>\n"});
    // The list's window is closed and the colours are put back even when there was nothing to
    // list.
    EXPECT_EQ(console::window_stack_depth(), 0);
    EXPECT_EQ(console::current_window().fg, 15);
    EXPECT_EQ(console::current_window().bg, 0);
    EXPECT_EQ(pixel(8 * 49 + 2, 16 * 18 + 2), 8); // the window was cleared dark grey
}

// Runs the editor over the keys, then F10.
void run_editor_with(std::initializer_list<int> codes) {
    // Keys a test queued earlier stay ahead of these, so a call with {} runs over those and adds
    // just the F10 that ends the editor.
    keys(codes);
    keys({KEY_F10});
    editor::run_map_editor();
}

TEST_F(MapEditorTest, SpaceTurnsWallsAndPathsAndAnyOtherByteIntoOneOfThem) {
    // Space inverts the low bit and drops the others: 4 becomes 1, while 5 and 255 become 0.
    const uint8_t before[] = {0, 1, 4, 5, 255};
    const uint8_t after[] = {1, 0, 1, 0, 0};
    for (int i = 0; i < 5; ++i) defs().map_cells[i] = before[i];
    run_editor_with({KEY_SPACE, KEY_RIGHT, KEY_SPACE, KEY_RIGHT, KEY_SPACE, KEY_RIGHT, KEY_SPACE,
                     KEY_RIGHT, KEY_SPACE});
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(defs().map_cells[i], after[i]);
        // The editor draws the overview at (100, 100), and 3 pixels in is the middle of a square.
        // The new colour has to be there without a fresh start of the editor.
        EXPECT_EQ(pixel(100 + 10 * i + 3, 103), after[i] == 1 ? 10 : 4);
    }
    EXPECT_EQ(editor::edit_changed, 1);
    EXPECT_EQ(last_status(), "MAPNUM:  5   X: 5   Y: 1   [벽]");
}

// (The far edges take more keys than the keyboard buffer holds: see the
// editor scenarios.)
TEST_F(MapEditorTest, TheCursorStopsAtTheMapEdges) {
    struct Case {
        std::vector<int> moves;
        const char* status;
    } cases[] = {
        {{KEY_UP, KEY_LEFT}, "MAPNUM:  1   X: 1   Y: 1   [벽]"},
        {{KEY_DOWN, KEY_RIGHT, KEY_RIGHT}, "MAPNUM: 23   X: 3   Y: 2   [길]"},
    };
    // Column 2 and row 1, counted from 0, give 20 * 1 + 2 = 22. The status line counts from 1 and
    // shows X 3, Y 2 and number 23.
    defs().map_cells[22] = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        // Dropped so that a status line of the previous case cannot pass for one of this run.
        g_texts.clear();
        // keys takes an initializer list, which cannot be made from a vector, so the codes are
        // queued singly.
        for (int k : c.moves) keys({k});
        run_editor_with({});
        EXPECT_EQ(last_status(), c.status);
    }
    EXPECT_EQ(editor::edit_changed, 0); // moving changes nothing
}

TEST_F(MapEditorTest, TheCursorIsAWhiteFrameAroundItsCellAndErasedInBlue) {
    run_editor_with({KEY_RIGHT, KEY_DOWN});
    // At (11, 11) now: the frame from (108, 108) to (118, 118).
    EXPECT_EQ(pixel(108, 113), 15);
    EXPECT_EQ(pixel(118, 113), 15);
    // Before the step down the frame reached from (108, 98) to (118, 108), so its bottom edge was
    // where this top edge is. The pixel is white only if the old frame is erased before the new
    // one is drawn.
    EXPECT_EQ(pixel(113, 108), 15);
    EXPECT_EQ(pixel(113, 118), 15);
    EXPECT_EQ(pixel(98, 103), 1); // the first position, erased
    EXPECT_EQ(pixel(103, 98), 1);
}

// The flag follows the key, not the result: Tab and Enter set it though the name stays the same,
// and Del sets it on a record that is already empty.
TEST_F(MapEditorTest, OnlyChangingKeysMarkTheDefinitionsChanged) {
    struct Case {
        std::vector<int> keys;
        int16_t changed;
    } cases[] = {
        {{KEY_UP, KEY_DOWN, KEY_LEFT, KEY_RIGHT, KEY_PGUP, KEY_PGDN, 'a', KEY_F2}, 0},
        {{KEY_SPACE}, 1},
        {{KEY_TAB, KEY_ENTER}, 1},
        {{KEY_F1}, 1},
        {{KEY_DEL}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys.front());
        // The flag is global, so a 1 from one case would otherwise carry over to the next.
        editor::edit_changed = 0;
        for (int k : c.keys) keys({k});
        run_editor_with({});
        EXPECT_EQ(editor::edit_changed, c.changed);
    }
}

TEST_F(MapEditorTest, F1PlacesTheSelectedRecordAtTheCursorAndDelTakesItOff) {
    // No field is 0, so any field that the keys overwrite by mistake shows up; they may change
    // column and row only.
    for (auto& p : defs().enemy_placements) p = {9, 7, 7, 1, 2};
    // Selected record 2: put at column 4, row 5; then record 3 is selected, taken off.
    run_editor_with(
        {KEY_RIGHT, KEY_RIGHT, KEY_RIGHT, KEY_DOWN, KEY_DOWN, KEY_DOWN, KEY_DOWN, KEY_F1, KEY_DEL});
    // Three steps right and four down from (1, 1) lead to column 4, row 5. Del writes 0 to both,
    // which is no cell, since columns and rows count from 1.
    const data::EnemyPlacement expected[] = {
        {9, 7, 7, 1, 2}, {9, 7, 7, 1, 2}, {9, 4, 5, 1, 2}, {9, 0, 0, 1, 2}, {9, 7, 7, 1, 2}};
    for (int k = 0; k < 5; ++k) {
        SCOPED_TRACE(k);
        const auto& p = defs().enemy_placements[k];
        EXPECT_EQ(p.kind, expected[k].kind); // kinds are the enemy editor's
        EXPECT_EQ(p.column, expected[k].column);
        EXPECT_EQ(p.row, expected[k].row);
        EXPECT_EQ(p.alive, expected[k].alive);
        EXPECT_EQ(p.spare, expected[k].spare);
    }
    EXPECT_EQ(placement_top, 2); // selection moved on twice, to record 4
}

TEST_F(MapEditorTest, F1OnTheLastRecordPlacesItAndKeepsItSelected) {
    // Selects record 397 + 2 = 399. The list cannot move on after the first F1, so the second F1
    // changes the same record from column 1 to column 2.
    placement_top = 397;
    run_editor_with({KEY_DOWN, KEY_F1, KEY_RIGHT, KEY_F1});
    EXPECT_EQ(defs().enemy_placements[399].column, 2);
    EXPECT_EQ(defs().enemy_placements[399].row, 2);
    EXPECT_EQ(defs().enemy_placements[398].column, 0);
    EXPECT_EQ(placement_top, 397);
}

TEST_F(MapEditorTest, TheListPositionSurvivesLeavingButTheCursorStartsAgain) {
    // Each page key moves the top by a single record: 0, 1, 2, 3 and back to 2.
    run_editor_with({KEY_PGDN, KEY_PGDN, KEY_PGDN, KEY_PGUP, KEY_RIGHT, KEY_DOWN});
    EXPECT_EQ(placement_top, 2);
    // Column and row 1 show that the cursor did not stay at (2, 2), where the first run left it.
    run_editor_with({KEY_F1}); // record 4 at the first cell
    EXPECT_EQ(defs().enemy_placements[4].column, 1);
    EXPECT_EQ(defs().enemy_placements[4].row, 1);
    EXPECT_EQ(placement_top, 3);
}

TEST_F(MapEditorTest, TabEditsThePlaceNameOfTheCursorCell) {
    defs().place_names[0].assign("home");
    // Tab opens the name of the cell under the cursor, here cell 1. The letters and the closing
    // Enter have to follow it in the buffer, ahead of the F10 that the run adds.
    keys({KEY_RIGHT, KEY_TAB});
    type_letters("hut");
    run_editor_with({KEY_ENTER});
    EXPECT_EQ(defs().place_names[1].view(), "hut");
    EXPECT_EQ(defs().place_names[0].view(), "home");
    EXPECT_TRUE(has_text("hut")); // shown in the name field after the key
}

TEST_F(MapEditorTest, ANameFillingItsWholeFieldIsEditedWithinIt) {
    // The field holds 20 letters and an end byte, which is overwritten here. Editing must neither
    // read on into the next name nor write into it, even when Enter is the only key.
    std::memset(defs().place_names[0].bytes, 'A', 21); // no terminator
    defs().place_names[1].assign("next");
    run_editor_with({KEY_TAB, KEY_ENTER});
    EXPECT_EQ(defs().place_names[0].view(), std::string(20, 'A'));
    EXPECT_EQ(defs().place_names[1].view(), "next");
    // the name field shows it, cut to its 20 cells
    EXPECT_TRUE(has_text(std::string(20, 'A')));
}

} // namespace
