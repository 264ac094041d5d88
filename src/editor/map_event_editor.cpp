/*
 * Lets the author pick a map cell with a cursor and edit when that cell's event runs and what it
 * does. run_map_event_editor reads keys and moves the cursor; Enter hands the cell to
 * edit_cell_event, which shows a menu until the author leaves it. The conditions are edited in
 * place in data::definitions, while the event itself is worked on through the place buffer. That
 * buffer must therefore be loaded before the menu opens and stored when it closes.
 */
#include "editor/map_event_editor.h"

#include "common/johab.h"
#include "console/text_window.h"
#include "data/counts.h"
#include "data/data_file.h"
#include "data/globals.h"
#include "data/limits.h"
#include "data/lookups.h"
#include "editor/editor_screens.h"
#include "editor/editor_state.h"
#include "editor/event_editor.h"
#include "editor/field_text.h"
#include "editor/item_list.h"
#include "editor/map_cursor.h"
#include "editor/map_editor.h"
#include "editor/number_fields.h"
#include "editor/recovery_file.h"
#include "input/key_codes.h"
#include "input/keyboard.h"
#include "widgets/colours.h"
#include "widgets/screen_frame.h"
#include "widgets/shapes.h"
#include "widgets/text_field.h"
#include "widgets/vertical_menu.h"

namespace editor {

namespace {

using common::literals::operator""_jo;
using widgets::BLUE;
using widgets::WHITE;

constexpr int ITEM_LIST_COL = 48, ITEM_LIST_ROW = 13;
constexpr int SLOT_COL = 45, FIRST_SLOT_ROW = 5;

// The order must match the entries array in edit_cell_event, because the menu's result is switched
// on as one of these values.
enum Entry { MONEY, ITEMS, TRIGGER, SWITCH, EVENT, LEAVE, ENTRY_COUNT };

void draw_frame() {
    static constexpr auto TITLE = "맵 이벤트 만들기"_jo;
    static constexpr auto HELP = "필요한 맵위치로 이동후 엔터하면 세부메뉴 선택됨"_jo;
    const char* const lines[] = {TITLE.c_str(), HELP.c_str(), ""};
    widgets::draw_screen_frame(lines);
    draw_map_overview(OVERVIEW_LEFT, OVERVIEW_TOP);
}

// --- The cell's conditions -------------------------------------------------

void print_needed_item(int cell, int slot, bool chosen) {
    if (chosen)
        widgets::set_colours(widgets::YELLOW, widgets::DARK_GREY);
    else
        widgets::set_colours(WHITE, BLUE);
    // With no item in the slot an X stands where the name would end. Both forms are padded, so a
    // new entry overwrites the old one without clearing the row.
    const auto item = data::needed_item(data::definitions, cell, slot);
    if (item)
        console::console_printf_cell(SLOT_COL, FIRST_SLOT_ROW + slot, "%d: %20s", slot + 1,
                                     printable(data::definitions.item_names[*item]).text);
    else
        console::console_printf_cell(SLOT_COL, FIRST_SLOT_ROW + slot, "%d:                    X",
                                     slot + 1);
}

// Goes through the slots once, in order, with no way back to an earlier one. choose_item is given
// the slot's own field in the definitions, and the slot is then printed again to show what the
// choice left there.
void edit_needed_items(int cell) {
    widgets::outline(340, 50, 544, 150, widgets::LIGHT_CYAN);
    widgets::outline(364, 178, 544, 379, widgets::LIGHT_CYAN);
    widgets::draw_line(0, 420, 639, 420, widgets::YELLOW);
    widgets::set_colours(WHITE, BLUE);
    console::console_printf_cell(5, 28, "%s",
                                 "엔터-->아이템 선택, DELETE-->삭제, ESC-->통과"_jo.c_str());
    console::console_printf_cell(49, 3, "%s", "선택된 아이템"_jo.c_str());
    for (int slot = 0; slot < data::NEEDED_ITEM_SLOTS; ++slot) print_needed_item(cell, slot, false);
    for (int slot = 0; slot < data::NEEDED_ITEM_SLOTS; ++slot) {
        choose_item(ITEM_LIST_COL, ITEM_LIST_ROW, data::definitions.place_need_items[cell][slot]);
        print_needed_item(cell, slot, true);
    }
    // Keeps the finished list on the screen until a key is pressed; edit_cell_event clears the
    // window as soon as this returns.
    input::read_key(1);
}

void edit_trigger(int cell) {
    uint8_t& trigger = data::definitions.place_trigger[cell];
    widgets::set_colours(WHITE, BLUE);
    console::console_printf_cell(24, 23, "%s", "다른조건과 조합하여 이벤트 실행"_jo.c_str());
    widgets::set_colours(WHITE, widgets::LIGHT_BLUE);
    for (;;) {
        // Play mode runs an event on arrival only for 0.
        console::console_printf_cell(4, 23, "%s-->",
                                     trigger == 0 ? "주인공이 도착시"_jo.c_str()
                                                  : "주인공이 이용시"_jo.c_str());
        if (input::read_key(1) == input::KEY_ENTER) return;
        // Any key but Enter switches between 0 and 1, directly in the definitions. A stored 2 is
        // shown like 1 and becomes (2 + 1) & 1 = 1 at the first such key, but stays 2 if Enter
        // comes first.
        trigger = static_cast<uint8_t>((trigger + 1) & 1);
    }
}

void edit_needed_switch(int cell) {
    uint8_t& needed = data::definitions.place_need_switch[cell];
    console::console_printf_cell(2, 23, "현재 게임진행스위치 %d 번 ON 일경우 실행"_jo, needed);
    // The field returns 0..SWITCH_LIMIT, with 0 for text that is not a number. The cast to a byte
    // keeps the value only while that limit is at most 255.
    needed = static_cast<uint8_t>(edit_small_number(
        2, 25, WHITE, BLUE, needed, "게임진행 스위치(1~99): "_jo, data::SWITCH_LIMIT));
}

} // namespace

void edit_cell_event(int column, int row) {
    const auto at = data::place_at(column, row);
    if (!at) return;
    const int cell = *at;
    // The record is loaded before the cell is marked open, since a recovery file copies the place
    // buffer into the record of the marked cell. The other way round, the buffer could still hold
    // another cell's record.
    data::load_place(cell);
    set_open_event_cell(cell);
    static constexpr auto E0 = "소유해야할 금액"_jo;
    static constexpr auto E1 = "소유해야할 아이템"_jo;
    static constexpr auto E2 = "주인공의 행동"_jo;
    static constexpr auto E3 = "게임진행 스위치"_jo;
    static constexpr auto E4 = "위의 조건완료시 이벤트"_jo;
    static constexpr auto E5 = "그만하기"_jo;
    const char* const entries[ENTRY_COUNT] = {E0, E1, E2, E3, E4, E5};
    int16_t selection = MONEY;
    for (;;) {
        widgets::set_colours(WHITE, BLUE);
        console::clear_window();
        switch (widgets::vertical_menu(10, 10, 300, entries, ENTRY_COUNT, selection)) {
        case MONEY: {
            common::le32& money = data::definitions.place_need_money[cell];
            // Written straight into the definitions, already forced into 0..99999999 by the field.
            money = edit_wide_number(2, 23, money.get(), "돈"_jo, BLUE);
            break;
        }
        case ITEMS:
            edit_needed_items(cell);
            break;
        case TRIGGER:
            edit_trigger(cell);
            break;
        case SWITCH:
            edit_needed_switch(cell);
            break;
        case EVENT:
            widgets::set_colours(WHITE, BLUE);
            console::clear_window();
            run_event_editor();
            input::read_key_byte(); // one more key before the menu comes back
            break;
        case LEAVE:
            // Stored while the cell is still marked open, so the edited record is in the image
            // before a recovery file stops taking it from the buffer.
            data::store_place(cell);
            set_open_event_cell(-1);
            return;
        // Any other result shows the menu again. LEAVE holds the only return of the loop, which
        // ties returning to storing the record.
        default:
            break;
        }
    }
}

void run_map_event_editor() {
    widgets::save_and_set_colours(WHITE, BLUE);
    console::clear_window();
    draw_frame();
    console::console_printf_cell(45, 8, "%s", "장소이름-->"_jo.c_str());
    MapCursor c;
    for (bool done = false; !done;) {
        if (!input::key_pending()) continue;
        // Drawn in the background colour to wipe the cursor at its old position; it is drawn in
        // white again once the key has been handled.
        draw_map_cursor(c, BLUE);
        const int16_t key = input::read_key(0);
        if (key == input::KEY_ENTER) {
            // Set before the menu opens, because write_recovery_file does nothing unless this is
            // 1. Work is then kept even if the program ends inside the menu.
            edit_changed = 1;
            edit_cell_event(c.column(), c.row());
            // The event menu cleared the window, so the frame and the map have to be drawn again.
            draw_frame();
        } else if (key == input::KEY_ESC) {
            done = true;
        } else {
            move_map_cursor(c, key);
        }
        draw_map_cursor(c, WHITE);
        show_cell_status(c);
    }
    widgets::restore_colours();
}

} // namespace editor
