/*
 * Runs the map screen of make mode, where cells are toggled, named and given enemy placements
 * directly in the global definitions. run_map_editor draws the screen, then passes each key to
 * handle_key, which edits the data and updates the display. List and map meet in placement_top:
 * scrolling moves it, and the record two below it is the one F1 and DEL write to. Map cells count
 * from 0, placement coordinates from 1, with 0 for a record not on the map.
 */
#include "editor/map_editor.h"

#include "editor/map_cursor.h"

#include "common/johab.h"
#include "console/text_window.h"
#include "data/counts.h"
#include "data/globals.h"
#include "data/lookups.h"
#include "editor/editor_hooks.h"
#include "editor/editor_screens.h"
#include "editor/editor_state.h"
#include "editor/field_text.h"
#include "editor/map_cursor.h"
#include "gfx/drawing_surface.h"
#include "input/key_codes.h"
#include "input/keyboard.h"
#include "widgets/colours.h"
#include "widgets/screen_frame.h"
#include "widgets/shapes.h"
#include "widgets/text_field.h"

namespace editor {

using common::literals::operator""_jo;

// Index of the record on the list's first line, negative while blank lines stand above record 0.
// It keeps its value between visits to the editor.
int16_t placement_top = 0;

namespace {

constexpr int LIGHT_GREEN = 10;
constexpr int LIST_COL = 45, LIST_ROW = 12, LIST_LINES = 5;
// The limits let the middle line reach both ends: -2 + 2 is record 0, and with 400 records 397 + 2
// is record 399.
constexpr int TOP_MIN = -2, TOP_MAX = data::ENEMY_INSTANCE_COUNT - 3;

constexpr auto NO_KIND = "< 적번호 선택안됨 >"_jo;

void draw_cell(int left, int top, int index, int colour) {
    gfx::setfillstyle(gfx::SOLID_FILL, colour);
    const int x = left + 10 * (index % data::MAP_SIZE), y = top + 10 * (index / data::MAP_SIZE);
    gfx::bar(x, y, x + 6, y + 6);
}

// The name of a placement's kind, or the "not chosen" text for a record
// without a kind (or one out of range).
const char* kind_label(const data::EnemyPlacement& p, PrintableText<21>& buffer) {
    const auto kind = data::placement_kind(p);
    if (!kind) return NO_KIND.c_str();
    // The result points into the caller's buffer, which must outlive its use; the copy also
    // supplies the terminator that printf needs.
    buffer = printable(data::definitions.enemy_names[*kind]);
    return buffer.text;
}

void draw_fixed_texts() {
    console::console_printf_cell(45, 8, "%s", "장소이름-->"_jo.c_str());
    console::console_printf_cell(4, 7, "%s", "좌표:1,1"_jo.c_str());
    console::console_printf_cell(34, 20, "%s", "20,20");
    console::console_printf_cell(41, 14, "%s", "적>>"_jo.c_str());
    console::console_printf_cell(40, 19, "%s", "선택된 적"_jo.c_str());
}

void draw_frame() {
    static constexpr auto TITLE = "지도 만들기"_jo;
    static constexpr auto HELP1 = "길만들기/장소이름 정하기/적 배치/적 삭제/적 확인등을 합니다"_jo;
    static constexpr auto HELP2 =
        "스페이스-->길/벽, 탭-->장소이름, PGUP,PGDN-->적 고르기, F1-->적 배치"_jo;
    static constexpr auto HELP3 = "F2-->적 확인, DEL-->적 삭제, F10-->그만하기"_jo;
    const char* const lines[] = {TITLE.c_str(), HELP1.c_str(), HELP2.c_str(), HELP3.c_str(), ""};
    widgets::draw_screen_frame(lines);
}

// The record on the middle line of the list; the list keeps it in range.
data::EnemyPlacement* selected_record() {
    return data::at(data::definitions.enemy_placements, placement_top + 2);
}

void place_selected(int x, int y) {
    if (auto* p = selected_record()) {
        p->column = static_cast<uint8_t>(x);
        p->row = static_cast<uint8_t>(y);
    }
    // Stepping on lets repeated presses of F1 place one record after another; at the end the last
    // record stays selected.
    show_placement_list(LIST_DOWN);
    edit_changed = 1;
}

void draw_screen() {
    console::clear_window();
    draw_frame();
    draw_map_overview(OVERVIEW_LEFT, OVERVIEW_TOP);
    draw_fixed_texts();
    show_placement_list(LIST_SHOW);
}

// The game as it is now, played from the cursor's cell; then the editor's
// screen again, as it was.
void test_play(const MapCursor& c) {
    // When nothing was played the screen needs no redraw. The cell is passed 0-based, unlike the
    // coordinates for F1 and F2.
    if (!test_play_from(c.column(), c.row())) return;
    draw_screen();
}

// One key of the editor; false for F10.
bool handle_key(MapCursor& c, int16_t key) {
    if (move_map_cursor(c, key)) return true;
    switch (key) {
    case input::KEY_SPACE: {
        uint8_t& cell = data::definitions.map_cells[c.cell()];
        // Besides swapping 0 and 1, this brings other stored values back to one of them: 2 becomes
        // 1, 3 becomes 0.
        cell = static_cast<uint8_t>((cell + 1) & 1);
        draw_cell(OVERVIEW_LEFT, OVERVIEW_TOP, c.cell(), cell == 1 ? LIGHT_GREEN : widgets::RED);
        edit_changed = 1;
        break;
    }
    case input::KEY_TAB:
        edit_text_field(PLACE_NAME_COL, PLACE_NAME_ROW, widgets::WHITE, widgets::RED,
                        data::definitions.place_names[c.cell()], PLACE_NAME_WIDTH, true);
        edit_changed = 1;
        break;
    case input::KEY_PGUP:
        show_placement_list(LIST_UP);
        break;
    case input::KEY_PGDN:
        show_placement_list(LIST_DOWN);
        break;
    case input::KEY_F1:
        // x and y run from 10 to 29, so subtracting 9 gives 1 to 20.
        place_selected(c.x - 9, c.y - 9);
        break;
    case input::KEY_DEL:
        place_selected(0, 0);
        break;
    case input::KEY_F2:
        list_enemies_at(c.x - 9, c.y - 9);
        break;
    case input::KEY_F5:
        test_play(c);
        break;
    case input::KEY_F10:
        return false;
    default:
        break;
    }
    return true;
}

} // namespace

void draw_map_overview(int left, int top) {
    // One pass per colour sets the fill style twice instead of once per square. A cell holding
    // neither 1 nor 0 is left unpainted.
    for (int colour_byte : {1, 0}) {
        gfx::setfillstyle(gfx::SOLID_FILL, colour_byte == 1 ? LIGHT_GREEN : widgets::RED);
        for (int i = 0; i < data::PLACE_COUNT; ++i) {
            if (data::definitions.map_cells[i] != colour_byte) continue;
            const int x = left + 10 * (i % data::MAP_SIZE), y = top + 10 * (i / data::MAP_SIZE);
            gfx::bar(x, y, x + 6, y + 6);
        }
    }
}

// Clamps, steps, then draws, so a step other than LIST_UP or LIST_DOWN just redraws. Returns the
// middle record's index: 0 when placement_top is -2.
int16_t show_placement_list(int step) {
    widgets::save_and_set_colours(widgets::WHITE, widgets::DARK_GREY);
    // A value set from outside the list's range is brought back into it.
    if (placement_top < TOP_MIN) placement_top = TOP_MIN;
    if (placement_top > TOP_MAX) placement_top = TOP_MAX;
    if (step == LIST_UP && placement_top > TOP_MIN) --placement_top;
    if (step == LIST_DOWN && placement_top < TOP_MAX) ++placement_top;
    for (int i = 0; i < LIST_LINES; ++i) {
        const int k = placement_top + i;
        const auto* p = data::at(data::definitions.enemy_placements, k);
        if (!p) {
            // 31 blanks match the width of a record line (3+1+20+2+2+1+2) and wipe what stood
            // there.
            console::console_printf_cell(LIST_COL, LIST_ROW + i, "%31s", "");
            continue;
        }
        PrintableText<21> name;
        console::console_printf_cell(LIST_COL, LIST_ROW + i, "%3d:%20s  %2d:%2d", k + 1,
                                     kind_label(*p, name), p->column, p->row);
    }
    widgets::restore_colours();
    return static_cast<int16_t>(placement_top + 2);
}

void list_enemies_at(int x, int y) {
    widgets::save_and_set_colours(widgets::WHITE, widgets::DARK_GREY);
    // With the window stack full the list goes to the current window, which
    // is neither cleared nor popped.
    const bool pushed = console::push_window(50, 19, 75, 24) == 0;
    if (pushed) console::clear_window();
    int16_t key = 0;
    bool stopped = false;
    for (int k = 0; k < data::ENEMY_INSTANCE_COUNT && !stopped; ++k) {
        const auto& p = data::definitions.enemy_placements[k];
        if (p.column != x || p.row != y || !data::placement_kind(p)) continue;
        PrintableText<21> name;
        console::console_printf("%3d:%20s\n", k + 1, kind_label(p, name));
        // Keys typed ahead are dropped, so that each entry waits for a fresh press.
        input::flush_keys();
        key = input::read_key(1);
        stopped = key != input::KEY_F1;
    }
    // When the last match was passed with F1, the loop below keeps this line on screen until some
    // other key comes.
    if (!stopped) console::console_printf("%s\n", "<더이상 없음>"_jo.c_str());
    while (key == input::KEY_F1) key = input::read_key(1);
    if (pushed) console::pop_window();
    widgets::restore_colours();
}

void run_map_editor() {
    widgets::save_and_set_colours(widgets::WHITE, widgets::BLUE);
    draw_screen();

    MapCursor cursor;
    for (bool running = true; running;) {
        if (!input::key_pending()) continue;
        // The cursor is painted over in the background colour before the key is handled, because
        // handling may move it and its old position would be lost.
        draw_map_cursor(cursor, widgets::BLUE);
        running = handle_key(cursor, input::read_key(0));
        show_cell_status(cursor);
        draw_map_cursor(cursor, widgets::WHITE);
    }
    widgets::restore_colours();
}

} // namespace editor
