/*
 * Lets the author page through the enemy kinds, six to a page, and edit one kind's fields directly
 * in the definitions. run_enemy_editor alternates show_page with a key: UP and DOWN turn the page,
 * a digit opens edit_kind on that slot, ESC ends. Leaving rebuilds the kind bytes of the placement
 * records from the counts, edited or not, so the counts decide which record belongs to which kind.
 * largest_allowed_count supplies the maximum for the count field.
 */
#include "editor/enemy_editor.h"

#include "common/johab.h"
#include "console/text_window.h"
#include "data/counts.h"
#include "data/globals.h"
#include "data/limits.h"
#include "data/lookups.h"
#include "editor/editor_screens.h"
#include "editor/editor_state.h"
#include "editor/field_text.h"
#include "editor/item_list.h"
#include "editor/number_fields.h"
#include "gfx/drawing_surface.h"
#include "input/key_codes.h"
#include "input/keyboard.h"
#include "widgets/boxes.h"
#include "widgets/colours.h"
#include "widgets/screen_frame.h"
#include "widgets/scrolling_list.h"
#include "widgets/shapes.h"

namespace editor {

using common::literals::operator""_jo;

namespace {

constexpr int KINDS_PER_PAGE = 6;
// Pages count from 0. The division drops a remainder, so the kind count has to be a multiple of
// six for the last kinds to be reachable.
constexpr int LAST_PAGE = data::ENEMY_KIND_COUNT / KINDS_PER_PAGE - 1;
constexpr int FORM_COL = 15;
constexpr int TALK_LENGTH = 58;

void draw_frame() {
    static constexpr auto TITLE = "적 케릭터 만들기"_jo;
    static constexpr auto HELP = "UP,DOWN --> 페이지바꿈 / 0~5 바꿀 적 고름"_jo;
    const char* const lines[] = {TITLE.c_str(), HELP.c_str(), ""};
    widgets::draw_screen_frame(lines);
}

void show_page(int page) {
    const auto& d = data::definitions;
    widgets::set_colours(widgets::LIGHT_CYAN, widgets::BLUE);
    console::console_printf_cell(5, 6, "<< PAGE - %d >>", page);
    for (int i = 0; i < KINDS_PER_PAGE; ++i) {
        // Slot 3 of page 1 is kind 9, on row 17. A slot has three rows: two of text and one left
        // blank.
        const int k = page * KINDS_PER_PAGE + i, row = 8 + 3 * i;
        widgets::set_colours(widgets::CYAN, widgets::BLUE);
        // The blanks before the digit also wipe the > that edit_kind puts in column 3.
        console::console_printf_cell(3, row, "  %d.", i);
        widgets::set_colours(widgets::WHITE, widgets::DARK_GREY);
        const auto name = printable(d.enemy_names[k]);
        console::console_printf_cell(7, row, "이름: %20s, 힘:   %8ld, 민첩: %8ld, 사람수: %3d"_jo,
                                     name.text, static_cast<long>(d.enemy_strength[k].get()),
                                     static_cast<long>(d.enemy_agility[k].get()),
                                     int{d.enemy_count[k].get()});
        console::console_printf_cell(
            7, row + 1, "                            방어: %8ld, 체력: %8ld, 이동여부: %1d"_jo,
            static_cast<long>(d.enemy_defence[k].get()),
            static_cast<long>(d.enemy_stamina[k].get()), int{d.enemy_moves[k]});
    }
}

int32_t edit_long(int row, const char* label, data::le32& field) {
    field = edit_long_number(FORM_COL, row, widgets::WHITE, widgets::LIGHT_BLUE, field.get(), label,
                             data::NUMBER_LIMIT);
    return field.get();
}

// Serves switch numbers as well as flags: maximum is 1 for a flag and SWITCH_LIMIT for a switch.
// The result is cut to a byte, so maximum must not exceed 255.
uint8_t edit_flag(int row, const char* label, uint8_t value, int16_t maximum) {
    return static_cast<uint8_t>(edit_small_number(FORM_COL, row, widgets::WHITE,
                                                  widgets::LIGHT_BLUE, value, label, maximum));
}

void show_drop_item(int k) {
    if (const auto item = data::drop_item_of(data::definitions, k)) {
        const auto name = printable(data::definitions.item_names[*item]);
        console::console_printf_cell(FORM_COL, 21, "제거시 증가아이템: %-20s"_jo, name.text);
    } else {
        // X is followed by blanks so that it covers a name printed here earlier.
        console::console_printf_cell(FORM_COL, 21, "%s",
                                     "제거시 증가아이템: X                   "_jo.c_str());
    }
}

// Enter takes the item chosen in the list, DEL takes none, ESC keeps it.
void choose_drop_item(int k) {
    show_drop_item(k);
    widgets::outline(416, 138, 592, 326, widgets::BLACK);
    const int8_t chosen = pick_item(54, 10);
    // The byte holds the item's index plus one, leaving 0 free for no item: index 4 is stored as
    // 5.
    uint8_t& drop = data::definitions.enemy_drop_item[k];
    if (chosen == widgets::LIST_DELETE)
        drop = 0;
    else if (data::item_index(chosen))
        drop = static_cast<uint8_t>(chosen + 1);
    show_drop_item(k);
}

// Every field of kind k, in the fixed order.
void edit_kind(int page, int slot) {
    const int k = page * KINDS_PER_PAGE + slot;
    auto& d = data::definitions;
    // Opening a kind counts as a change even if its fields are left as they were.
    edit_changed = 1;
    widgets::set_colours(widgets::YELLOW, widgets::BLUE);
    console::put_text_cell(3, 8 + 3 * slot, ">");
    widgets::draw_panel(90, 115, 600, 430, widgets::LIGHT_BLUE);
    const int largest = largest_allowed_count(k);

    widgets::set_colours(widgets::WHITE, widgets::LIGHT_BLUE);
    console::console_printf_cell(FORM_COL, 9, "%s", "        이름:"_jo.c_str());
    edit_text_field(29, 9, widgets::WHITE, widgets::LIGHT_BLUE, d.enemy_names[k], 20, true);

    edit_long(10, "          힘: "_jo, d.enemy_strength[k]);
    edit_long(11, "        민첩: "_jo, d.enemy_agility[k]);
    edit_long(12, "        방어: "_jo, d.enemy_defence[k]);
    edit_long(13, "        체력: "_jo, d.enemy_stamina[k]);
    d.enemy_count[k] =
        edit_small_number(FORM_COL, 14, widgets::WHITE, widgets::LIGHT_BLUE, d.enemy_count[k].get(),
                          "      사람수: "_jo, static_cast<int16_t>(largest));
    d.enemy_moves[k] = edit_flag(15, "    이동(=1): "_jo, d.enemy_moves[k], 1);
    edit_long(16, "     돈 증가: "_jo, d.enemy_money[k]);
    d.enemy_respawns[k] = edit_flag(17, "적의환생(=1): "_jo, d.enemy_respawns[k], 1);
    d.enemy_picks_fights[k] = edit_flag(18, "싸움걸기(=1): "_jo, d.enemy_picks_fights[k], 1);
    d.enemy_switch_on_defeat[k] =
        edit_flag(19, "제거시 게임스위치ON: "_jo, d.enemy_switch_on_defeat[k], data::SWITCH_LIMIT);
    d.enemy_switch_on_talk[k] =
        edit_flag(20, "대화시 게임스위치ON: "_jo, d.enemy_switch_on_talk[k], data::SWITCH_LIMIT);

    choose_drop_item(k);

    console::console_printf_cell(FORM_COL, 22, "%s", "<적이 할말을 4줄 쓰세요>"_jo.c_str());
    for (int j = 0; j < data::ENEMY_TALK_LINES; ++j)
        edit_text_field(FORM_COL, 23 + j, widgets::WHITE, widgets::LIGHT_BLUE, d.enemy_talk[k][j],
                        TALK_LENGTH, true);

    // Paints the form out in blue, reaching 8 pixels right of the panel and 10 below it. show_page
    // prints over what is there without clearing the window, so the form has to be gone before it
    // runs again.
    gfx::setfillstyle(gfx::SOLID_FILL, widgets::BLUE);
    gfx::bar(90, 115, 608, 440);
}

} // namespace

int largest_allowed_count(int kind) {
    // A negative count read from a file takes no records, so it leaves none
    // free for the others either.
    int others = 0;
    for (int j = 0; j < data::ENEMY_KIND_COUNT; ++j) {
        const int n = data::definitions.enemy_count[j].get();
        if (j != kind && n > 0) others += n;
    }
    // With 400 records and 380 taken by the other kinds this gives 20; with 410 taken, as counts
    // read from a file may add up to, it is -10 and the caller gets 0.
    const int free = data::ENEMY_INSTANCE_COUNT - others;
    return free < 0 ? 0 : free;
}

void renumber_placements() {
    auto& d = data::definitions;
    // Cleared first, so records beyond the last one handed out do not keep a kind from an earlier
    // run.
    for (auto& p : d.enemy_placements) p.kind = 0;
    int next = 0;
    for (int k = 0; k < data::ENEMY_KIND_COUNT && next < data::ENEMY_INSTANCE_COUNT; ++k) {
        const auto name = printable(d.enemy_names[k]);
        const int count = d.enemy_count[k].get();
        for (int n = 1; n <= count && next < data::ENEMY_INSTANCE_COUNT; ++n, ++next) {
            // The kind byte is the kind index plus one, 0 being a record without a kind. Counts of
            // 2, 0 and 3 give records 0 and 1 the byte 1 and records 2 to 4 the byte 3. Records
            // keep their places, so raising an early count hands later kinds other places.
            d.enemy_placements[next].kind = static_cast<uint8_t>(k + 1);
            console::console_printf("%3d:%20s %3d명째 탄생함\n"_jo, next + 1, name.text, n);
        }
    }
}

void run_enemy_editor() {
    draw_frame();
    widgets::save_and_set_colours(widgets::WHITE, widgets::RED);
    int page = 0;
    for (bool done = false; !done;) {
        show_page(page);
        const int16_t key = input::read_key(1);
        if (key == input::KEY_ESC) {
            done = true;
        } else if (key == input::KEY_UP) {
            if (page > 0) --page;
        } else if (key == input::KEY_DOWN) {
            if (page < LAST_PAGE) ++page;
        } else if (key >= '0' && key < '0' + KINDS_PER_PAGE) {
            edit_kind(page, key - '0');
        }
    }
    widgets::set_colours(widgets::WHITE, widgets::BLUE);
    widgets::draw_panel(90, 115, 460, 362, widgets::BLUE);
    // push_window returns 0 on success. When it fails, the list is printed in the current window
    // and there is nothing to pop.
    const bool pushed = console::push_window(15, 10, 55, 22) == 0;
    renumber_placements();
    input::read_key_byte();
    if (pushed) console::pop_window();
    widgets::restore_colours();
}

} // namespace editor
