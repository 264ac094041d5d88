/*
 * Edits the items one category page at a time, writing picture, name, price and increase into the
 * shared definitions. run_item_editor redraws the page on every turn, reads one key and then
 * changes the page, leaves, or hands a digit to edit_item. edit_item takes its four steps one
 * after the other on the single edit line in the panel at the top. Page and digit together give
 * the item number, which indexes all the item arrays. The redraw after an edit shows the new
 * values and removes the mark from the edited row.
 */
#include "common/johab.h"
#include "console/text_window.h"
#include "data/counts.h"
#include "data/globals.h"
#include "data/lookups.h"
#include "editor/editor_screens.h"
#include "editor/editor_state.h"
#include "editor/field_text.h"
#include "editor/number_fields.h"
#include "input/key_codes.h"
#include "input/keyboard.h"
#include "pictures/item_picture.h"
#include "widgets/boxes.h"
#include "widgets/colours.h"
#include "widgets/screen_frame.h"
#include "widgets/shapes.h"

namespace editor {

using common::literals::operator""_jo;

namespace {

constexpr int FIELD_COL = 28, FIELD_ROW = 4;
// Picture numbers run from 0, so this is the highest one that may be chosen.
constexpr int LAST_PICTURE = data::PICTURE_COUNT - 1;

constexpr auto CATEGORY_0 = "구급약 --> 몸상태"_jo;
constexpr auto CATEGORY_1 = "먹을거 --> 배부름"_jo;
constexpr auto CATEGORY_2 = "무기 --> 힘"_jo;
constexpr auto CATEGORY_3 = "방어구 --> 방어"_jo;
constexpr auto CATEGORY_4 = "방어복 --> 방어"_jo;
constexpr auto CATEGORY_5 = "민첩장비 --> 민첩"_jo;
// Indexed by category, so the order is tied to the item numbers: with ten items to a category,
// entry 2 names items 20-29.
constexpr const char* CATEGORY_NAMES[data::ITEM_CATEGORY_COUNT] = {
    CATEGORY_0.c_str(), CATEGORY_1.c_str(), CATEGORY_2.c_str(),
    CATEGORY_3.c_str(), CATEGORY_4.c_str(), CATEGORY_5.c_str(),
};

void draw_frame() {
    static constexpr auto TITLE = "아이템 만들기"_jo;
    static constexpr auto HELP = "UP,DOWN --> 페이지바꿈 / 0~9 바꿀아이템 고름"_jo;
    const char* const lines[] = {TITLE.c_str(), HELP.c_str(), ""};
    widgets::draw_screen_frame(lines);
}

// The picture of an item on its black square; a stored picture number out
// of range shows the square empty.
void draw_item_square(int x, int y, int item) {
    if (const auto picture = data::item_picture_of(data::definitions, item))
        pictures::draw_item_picture(x, y, *picture, 1);
    else
        widgets::solid_bar(x, y, x + 30, y + 30, widgets::BLACK);
}

void show_category(int category) {
    widgets::set_colours(widgets::LIGHT_CYAN, widgets::BLUE);
    // The blanks after the name wipe the end of a longer one: the names are 11 to 17 cells long,
    // so at most six cells are left over.
    console::console_printf_cell(5, 6, "<< %s >>        ", CATEGORY_NAMES[category]);
    for (int i = 0; i < data::ITEMS_PER_CATEGORY; ++i) {
        // Slot 3 of category 2 is item 23, printed on row 14 with its square at y = 200. A slot is
        // two text rows or 32 pixels high, so both factors have to change together.
        const int item = category * data::ITEMS_PER_CATEGORY + i, row = 8 + 2 * i;
        widgets::set_colours(widgets::CYAN, widgets::BLUE);
        // The two leading blanks also overwrite the ">" that edit_item puts in column 2.
        console::console_printf_cell(2, row, "  %2d.", i);
        draw_item_square(48, 104 + 32 * i, item);
        widgets::set_colours(widgets::WHITE, widgets::DARK_GREY);
        const auto name = printable(data::definitions.item_names[item]);
        console::console_printf_cell(14, row, "이름: %20s,  가격: %8ld,  증가치: %8ld "_jo,
                                     name.text,
                                     static_cast<long>(data::definitions.item_price[item].get()),
                                     static_cast<long>(data::definitions.item_value[item].get()));
    }
}

// Left and Right step through the pictures, Up and Down by ten; Enter takes
// the picture shown, ESC keeps the item's own.
void choose_picture(int item) {
    widgets::set_colours(widgets::WHITE, widgets::LIGHT_BLUE);
    clear_strip(FIELD_COL, FIELD_ROW, widgets::LIGHT_BLUE);
    console::console_printf_cell(36, FIELD_ROW, "%s",
                                 "그림바꾸기/좌우키로 고른후 엔터:"_jo.c_str());
    // A stored number out of range starts the choice from the nearest picture.
    int n = data::definitions.item_picture[item].get();
    if (n < 0) n = 0;
    if (n > LAST_PICTURE) n = LAST_PICTURE;
    for (;;) {
        // Shown from 1 while n counts from 0, so the first picture reads 1. The marker is six
        // cells wide and ends before the prompt at column 36.
        console::console_printf_cell(FIELD_COL, FIELD_ROW, "<-[%2d]", n + 1);
        pictures::draw_item_picture(160, 39, n, 1);
        switch (input::read_key(1)) {
        case input::KEY_LEFT:
            if (n > 0) --n;
            break;
        case input::KEY_RIGHT:
            if (n < LAST_PICTURE) ++n;
            break;
        case input::KEY_UP:
            // A jump stops at the end instead of wrapping round: from n = 7, Up gives 0.
            n = n - 10 < 0 ? 0 : n - 10;
            break;
        case input::KEY_DOWN:
            n = n + 10 > LAST_PICTURE ? LAST_PICTURE : n + 10;
            break;
        case input::KEY_ENTER:
            data::definitions.item_picture[item] = n;
            return;
        case input::KEY_ESC:
            // Nothing is stored, so even a number out of range stays as it was, although the
            // choice started from a corrected one.
            return;
        default:
            break;
        }
    }
}

// Picture, name, price and increase, always all four in this order.
void edit_item(int category, int slot) {
    const int item = category * data::ITEMS_PER_CATEGORY + slot;
    // Set before the first step, because each step stores its result at once and an exception may
    // end the edit halfway. An edit that alters nothing therefore counts as a change too.
    edit_changed = 1;
    widgets::set_colours(widgets::YELLOW, widgets::BLUE);
    console::put_text_cell(2, 8 + 2 * slot, ">");

    choose_picture(item);

    clear_strip(FIELD_COL, FIELD_ROW, widgets::LIGHT_BLUE);
    console::console_printf_cell(FIELD_COL, FIELD_ROW, "%s", "이름쓰기:"_jo.c_str());
    // The prompt takes nine cells from column 28, so the name starts at 37.
    edit_text_field(37, FIELD_ROW, widgets::WHITE, widgets::LIGHT_BLUE,
                    data::definitions.item_names[item], 20, true);

    clear_strip(FIELD_COL, FIELD_ROW, widgets::LIGHT_BLUE);
    auto& d = data::definitions;
    d.item_price[item] = edit_wide_number(FIELD_COL, FIELD_ROW, d.item_price[item].get(), "가격"_jo,
                                          widgets::LIGHT_BLUE);
    d.item_value[item] = edit_wide_number(FIELD_COL, FIELD_ROW, d.item_value[item].get(),
                                          "증가치"_jo, widgets::LIGHT_BLUE);
}

} // namespace

void run_item_editor() {
    widgets::save_and_set_colours(widgets::WHITE, widgets::BLUE);
    draw_frame();
    widgets::draw_panel(200, 35, 600, 70, widgets::LIGHT_BLUE);
    int category = 0;
    for (bool done = false; !done;) {
        show_category(category);
        // Drops keys typed ahead during the redraw or the last edit, so that a stray digit does
        // not open another item.
        input::flush_keys();
        const int16_t key = input::read_key(1);
        if (key == input::KEY_ESC) {
            done = true;
        } else if (key == input::KEY_UP) {
            if (category > 0) --category;
        } else if (key == input::KEY_DOWN) {
            if (category < data::ITEM_CATEGORY_COUNT - 1) ++category;
        } else if (key >= '0' && key <= '9') {
            edit_item(category, key - '0');
        }
    }
    widgets::restore_colours();
}

} // namespace editor
