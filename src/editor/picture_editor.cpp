/*
 * Runs a keyboard-driven pixel editor for one working picture, shown as a grid of large cells, a
 * 1:1 preview, a palette and a strip of stored slots. run_picture_editor draws the screen, then
 * loops: mark the cursor cell, read a key, unmark it, and let act_on_key move, paint, scroll,
 * recolour, or load and save through choose_slot. Screen and working_picture are kept in step by
 * paint_cell; code that changes the pixels directly has to call paint_all_cells afterwards.
 * Cursor, colour and chosen slot live in picture_editor and outlast a visit, while the working
 * picture starts blank on each entry.
 */
#include "editor/picture_editor.h"

#include <cstring>
#include <string_view>

#include "common/banner.h"
#include "common/johab.h"
#include "console/text_window.h"
#include "data/data_file.h"
#include "editor/editor_screens.h"
#include "editor/editor_state.h"
#include "editor/file_notice.h"
#include "gfx/drawing_surface.h"
#include "input/key_codes.h"
#include "input/keyboard.h"
#include "pictures/item_picture.h"
#include "platform/host/speaker.h"
#include "widgets/colours.h"
#include "widgets/shapes.h"

namespace editor {

PictureEditorState picture_editor;

namespace {

using common::literals::operator""_jo;
using pictures::SIZE;
using pictures::working_picture;
using widgets::BLACK;
using widgets::CYAN;
using widgets::DARK_GREY;
using widgets::LIGHT_GREY;
using widgets::WHITE;
using widgets::YELLOW;

constexpr int LIGHT_MAGENTA = 13;
constexpr int SCROLL_TONE_HZ = 100;
constexpr int SLOT_COLUMNS = 20, SLOT_ROWS = 3;

// A key's position here is its colour number, four keys to a palette row: '1' is 0, 'Q' is 4, 'V'
// is 15. Letters must stay upper case, because colour_of_key folds its input to upper case before
// searching.
constexpr char COLOUR_KEYS[] = "1234QWERASDFZXCV";

// The messages are padded with blanks to one common width, so that each wipes out the one shown
// before it. A changed text must keep that width.
constexpr auto MSG_EDITING = "현재 아이템 편집모드입니다                      "_jo;
constexpr auto MSG_LOAD = "방향키-->아이템선택, 엔터-->꺼내기, ESC-->취소  "_jo;
constexpr auto MSG_SAVE = "방향키-->아이템선택, 엔터-->저장하기, ESC-->취소"_jo;
constexpr auto MSG_FILL = "지정색으로 모두 초기화 할까요?(원하면 엔터)     "_jo;
constexpr auto MSG_FROM = "변경시킬 색은?(1234,QWER,ASDF,ZXCV 또는 ESC)    "_jo;
constexpr auto MSG_TO = "변경후의 색은?(1234,QWER,ASDF,ZXCV 또는 ESC)    "_jo;
constexpr const char* MESSAGES[] = {MSG_EDITING, MSG_LOAD, MSG_SAVE, MSG_FILL, MSG_FROM, MSG_TO};
// These values index MESSAGES, so both lists must keep the same order.
enum Message { EDITING, LOAD, SAVE, FILL, FROM, TO };

constexpr auto HELP_KEYS =
    "F1-->읽기,F2-->저장,스페이스-->점찍기,DEL-->초기화,엔터-->연속그리기 ON/OFF"_jo;
constexpr auto HELP_MORE_KEYS =
    "Ctrl+방향-->옮김, 색지정-->1234,QWER,ASDF,ZXCV, 탭-->색변경, F10-->종료"_jo;
constexpr auto KOREAN_TITLE = "아이템편집기"_jo;

// The banner line: "GLIMMORE/ITEM EDITOR", two blanks, "GLIMMORE/" and the
// Korean title (12 cells), two blanks, then the credit: the program banner's
// own (what follows its version line and " / "), or a shorter one when that
// would run past the right edge of the screen.
constexpr int HELP_X = 20;
// 20 + 2 + 9 + 12 + 2 cells, the parts listed above; it has to be recounted when the banner line's
// wording changes.
constexpr size_t CELLS_BEFORE_CREDIT = 45;
constexpr std::string_view credit() {
    constexpr std::string_view banner = common::PROGRAM_BANNER;
    constexpr std::string_view lead = common::VERSION_LINE;
    constexpr std::string_view separator = " / ";
    // A banner that does not have the separator right after the version line cannot be split, so
    // the short credit is used.
    if (banner.substr(lead.size(), separator.size()) != separator) return common::SHORT_CREDIT;
    const std::string_view own = banner.substr(lead.size() + separator.size());
    // Cells are 8 pixels wide. An own credit of 32 characters still fits (20 + 8 * 77 = 636); one
    // of 33 would end at 644 and is replaced.
    return HELP_X + 8 * (CELLS_BEFORE_CREDIT + own.size()) <= 640 ? own : common::SHORT_CREDIT;
}
constexpr std::string_view CREDIT = credit();

// The second "+ count" is needed because % keeps the sign of a negative sum: wrap(0, -1, 30) gives
// -1, then 29. count must be above zero.
int wrap(int value, int step, int count) {
    return ((value + step) % count + count) % count;
}

// --- Drawing ---------------------------------------------------------------

void paint_cell(int x, int y, int colour) {
    // The bar spans 18 to 22 inside a frame running from 16 to 24, so painting a cell leaves the
    // grid and the cursor mark untouched.
    widgets::solid_bar(18 + 8 * x, 18 + 8 * y, 22 + 8 * x, 22 + 8 * y, colour);
    gfx::putpixel(282 + x, 18 + y, colour);
    pictures::pixel_at(working_picture, x, y) = static_cast<uint8_t>(colour);
}

// Writes each pixel back with its own value, so only the screen changes. Needed after
// working_picture was altered without paint_cell.
void paint_all_cells() {
    for (int x = 0; x < SIZE; ++x)
        for (int y = 0; y < SIZE; ++y) paint_cell(x, y, pictures::pixel_at(working_picture, x, y));
}

// Neighbouring cells share an edge: cell 0 ends at 24, where cell 1 begins. Redrawing a frame in
// dark grey therefore restores the grid completely after the cursor has left.
void cursor_frame(int x, int y, int colour) {
    widgets::outline(16 + 8 * x, 16 + 8 * y, 24 + 8 * x, 24 + 8 * y, colour);
}

void key_letter(int x, int y, int colour) {
    widgets::set_colours(WHITE, BLACK);
    // The mask keeps the index within the 16 keys and off the string's closing zero.
    console::console_printf_px(x, y, "%c", COLOUR_KEYS[colour & 0x0F]);
}

void draw_swatch(int colour) {
    widgets::solid_bar(402, 18, 420, 136, colour);
    key_letter(402, 18, colour);
}

void show_message(Message n) {
    widgets::set_colours(YELLOW, BLACK);
    console::console_printf_cell(2, 18, ">>%s", MESSAGES[n]);
}

// The pitch of 31 is 30 picture pixels plus one frame line; adjacent slots share that line, and
// the picture starts one pixel inside the frame.
int slot_left(int col) {
    return 8 + 31 * col;
}
int slot_top(int row) {
    return 300 + 31 * row;
}

void slot_frame(int col, int row, int colour) {
    widgets::outline(slot_left(col), slot_top(row), slot_left(col) + 31, slot_top(row) + 31,
                     colour);
}

// The stored picture 1:1, colour 0 included.
void plot_thumbnail(int col, int row) {
    // Unpacks into a local picture, so drawing the slots does not disturb the one being edited.
    // When unpacking fails, nothing is drawn.
    pictures::WorkingPicture stored{};
    if (!pictures::unpack_picture_into(row * SLOT_COLUMNS + col, stored)) return;
    for (int x = 0; x < SIZE; ++x)
        for (int y = 0; y < SIZE; ++y)
            gfx::putpixel(slot_left(col) + 1 + x, slot_top(row) + 1 + y,
                          pictures::pixel_at(stored, x, y));
}

void draw_help_bar() {
    widgets::solid_bar(0, 420, 639, 479, LIGHT_GREY);
    widgets::set_colours(widgets::BLUE, LIGHT_GREY);
    console::console_printf_px(HELP_X, 424, "%s", HELP_KEYS.c_str());
    console::console_printf_px(HELP_X, 441, "%s", HELP_MORE_KEYS.c_str());
    // The credit is a string_view, which does not promise a closing zero, so its length is passed
    // along.
    console::console_printf_px(HELP_X, 464, "GLIMMORE/ITEM EDITOR  GLIMMORE/%s  %.*s",
                               KOREAN_TITLE.c_str(), static_cast<int>(CREDIT.size()),
                               CREDIT.data());
}

void draw_palette() {
    widgets::outline(400, 16, 422, 138, WHITE);
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            const int x = 432 + 48 * j, y = 16 + 32 * i;
            widgets::outline(x, y, x + 40, y + 26, WHITE);
            // Row and column give the colour number: row 1, column 2 is colour 6, labelled 'E'.
            widgets::solid_bar(x + 2, y + 2, x + 38, y + 24, 4 * i + j);
            key_letter(x + 2, y + 2, 4 * i + j);
        }
    }
}

void draw_screen() {
    widgets::save_and_set_colours(WHITE, BLACK);
    console::clear_window();
    draw_help_bar();
    for (int x = 0; x < SIZE; ++x)
        for (int y = 0; y < SIZE; ++y) cursor_frame(x, y, DARK_GREY);
    // The lines must follow draw_help_bar, whose grey block from 420 to 479 would cover those at
    // 420, 458 and 459.
    widgets::draw_line(0, 420, 639, 420, WHITE);
    widgets::draw_line(0, 459, 639, 459, WHITE);
    widgets::draw_line(0, 420, 0, 478, WHITE);
    widgets::draw_line(0, 0, 639, 0, CYAN);
    widgets::draw_line(0, 419, 639, 419, DARK_GREY);
    widgets::draw_line(0, 458, 639, 458, BLACK);
    draw_palette();
    for (int row = 0; row < SLOT_ROWS; ++row) {
        for (int col = 0; col < SLOT_COLUMNS; ++col) {
            slot_frame(col, row, DARK_GREY);
            plot_thumbnail(col, row);
        }
    }
    widgets::outline(280, 16, 313, 49, DARK_GREY);
    draw_swatch(picture_editor.colour);
    show_message(EDITING);
}

// --- Actions ---------------------------------------------------------------

// F1 (load) and F2 (save): choose a slot with the arrows; Enter acts, Enter
// and ESC end the choice.
void choose_slot(bool save) {
    PictureEditorState& s = picture_editor;
    show_message(save ? SAVE : LOAD);
    // Must come after show_message, which sets its own colours; the item number in the loop is
    // printed in these.
    widgets::set_colours(BLACK, widgets::LIGHT_CYAN);
    for (bool done = false; !done;) {
        slot_frame(s.slot_col, s.slot_row, LIGHT_MAGENTA);
        // Slots count from 0 inside the program and from 1 on the screen: row 2, column 19 is slot
        // 59, shown as 60.
        console::console_printf_cell(66, 18, " Item Num:%2d ",
                                     s.slot_row * SLOT_COLUMNS + s.slot_col + 1);
        const int key = input::read_key(1);
        // Unmarks the slot before the key can change slot_col or slot_row, while its position is
        // still known.
        slot_frame(s.slot_col, s.slot_row, DARK_GREY);
        switch (key) {
        case input::KEY_UP:
            s.slot_row = static_cast<int16_t>(wrap(s.slot_row, -1, SLOT_ROWS));
            break;
        case input::KEY_DOWN:
            s.slot_row = static_cast<int16_t>(wrap(s.slot_row, 1, SLOT_ROWS));
            break;
        case input::KEY_LEFT:
            s.slot_col = static_cast<int16_t>(wrap(s.slot_col, -1, SLOT_COLUMNS));
            break;
        case input::KEY_RIGHT:
            s.slot_col = static_cast<int16_t>(wrap(s.slot_col, 1, SLOT_COLUMNS));
            break;
        case input::KEY_ENTER:
            if (save) {
                pictures::pack_picture(s.slot_row * SLOT_COLUMNS + s.slot_col);
                // Reads the slot back from storage, so the thumbnail shows what was stored rather
                // than the working picture.
                plot_thumbnail(s.slot_col, s.slot_row);
            } else {
                pictures::unpack_picture(s.slot_row * SLOT_COLUMNS + s.slot_col);
                paint_all_cells();
            }
            done = true;
            break;
        case input::KEY_ESC:
            done = true;
            break;
        default:
            break;
        }
    }
    slot_frame(s.slot_col, s.slot_row, LIGHT_GREY); // the slot used last
    show_message(EDITING);
}

// Ctrl+arrow: the whole picture moves one pixel, what leaves on one side
// coming back on the other.
void scroll_picture(int dx, int dy) {
    platform::sound(SCROLL_TONE_HZ);
    // A full copy is needed, since shifting in place would read pixels already overwritten. With
    // dx = 1, column 0 takes the old column 29.
    const pictures::WorkingPicture before = working_picture;
    for (int x = 0; x < SIZE; ++x)
        for (int y = 0; y < SIZE; ++y)
            pictures::pixel_at(working_picture, x, y) =
                pictures::pixel_at(before, wrap(x, -dx, SIZE), wrap(y, -dy, SIZE));
    paint_all_cells();
    // Drops the key repeats that piled up during the redraw, so scrolling stops when the key is
    // released.
    input::flush_keys();
    platform::nosound();
}

// A colour key read after the message; none when ESC abandons the choice.
int ask_colour(Message question) {
    show_message(question);
    for (;;) {
        // Flushed before each read, so a key typed ahead cannot answer the question. Keys that are
        // neither ESC nor a colour are ignored.
        input::flush_keys();
        const int key = input::read_key(1);
        if (key == input::KEY_ESC) return -1;
        if (const int colour = colour_of_key(key); colour >= 0) return colour;
    }
}

// Both colours are asked for before a pixel changes, so ESC at either question leaves the picture
// as it was.
void replace_colour() {
    const int from = ask_colour(FROM);
    if (from < 0) return;
    const int to = ask_colour(TO);
    if (to < 0) return;
    for (uint8_t& p : working_picture.pixels)
        if (p == from) p = static_cast<uint8_t>(to);
    paint_all_cells();
    show_message(EDITING);
}

void fill_on_enter() {
    show_message(FILL);
    // Keeps an Enter already waiting in the buffer from confirming the fill; any key other than
    // Enter cancels it.
    input::flush_keys();
    if (input::read_key(1) == input::KEY_ENTER) {
        for (int x = 0; x < SIZE; ++x)
            for (int y = 0; y < SIZE; ++y) paint_cell(x, y, picture_editor.colour);
    }
    show_message(EDITING);
}

void move_cursor(int dx, int dy) {
    picture_editor.pic_x = static_cast<int16_t>(wrap(picture_editor.pic_x, dx, SIZE));
    picture_editor.pic_y = static_cast<int16_t>(wrap(picture_editor.pic_y, dy, SIZE));
}

// One key of the editor; true for F10.
bool act_on_key(int key, bool& continuous) {
    PictureEditorState& s = picture_editor;
    switch (key) {
    case input::KEY_UP:
        move_cursor(0, -1);
        break;
    case input::KEY_DOWN:
        move_cursor(0, 1);
        break;
    case input::KEY_LEFT:
        move_cursor(-1, 0);
        break;
    case input::KEY_RIGHT:
        move_cursor(1, 0);
        break;
    case input::KEY_SPACE:
        paint_cell(s.pic_x, s.pic_y, s.colour);
        break;
    case input::KEY_ENTER:
        // Switching it on paints the cell under the cursor at once, because run_picture_editor
        // paints after the key has been handled.
        continuous = !continuous;
        break;
    case input::KEY_DEL:
        fill_on_enter();
        break;
    case input::KEY_TAB:
        replace_colour();
        break;
    case input::KEY_F1:
        choose_slot(false);
        break;
    case input::KEY_F2:
        choose_slot(true);
        break;
    case input::KEY_CTRL_UP:
        scroll_picture(0, -1);
        break;
    case input::KEY_CTRL_DOWN:
        scroll_picture(0, 1);
        break;
    case input::KEY_CTRL_LEFT:
        scroll_picture(-1, 0);
        break;
    case input::KEY_CTRL_RIGHT:
        scroll_picture(1, 0);
        break;
    case input::KEY_F10:
        return true;
    default:
        if (const int colour = colour_of_key(key); colour >= 0) {
            s.colour = static_cast<int16_t>(colour);
            draw_swatch(colour);
        }
        break;
    }
    return false;
}

} // namespace

int colour_of_key(int key) {
    // Zero must be kept out: strchr would find the string's closing zero and yield 16, which is no
    // colour. Codes from 128 up are no ASCII characters.
    if (key <= 0 || key >= 128) return -1;
    int c = key;
    if (c >= 'a' && c <= 'z') c -= 'a' - 'A';
    const char* at = std::strchr(COLOUR_KEYS, c);
    return at ? static_cast<int>(at - COLOUR_KEYS) : -1;
}

void run_picture_editor() {
    PictureEditorState& s = picture_editor;
    // Set on entry, whether or not a picture is then changed; write_recovery_file writes only
    // while this is 1.
    edit_changed = 1;
    draw_screen();
    // A picture not put into a slot with F2 is therefore gone at the next visit.
    working_picture = {};
    paint_all_cells();
    bool continuous = false;
    for (bool leave = false; !leave;) {
        cursor_frame(s.pic_x, s.pic_y, continuous ? YELLOW : LIGHT_MAGENTA);
        const int key = input::read_key(1);
        // Restored before the key acts, as move_cursor overwrites the position needed to find the
        // old frame.
        cursor_frame(s.pic_x, s.pic_y, DARK_GREY);
        leave = act_on_key(key, continuous);
        // After the key's own action, so that moving the cursor draws a line.
        if (continuous) paint_cell(s.pic_x, s.pic_y, s.colour);
    }
    // The pictures only: the other work stays unsaved until the menu's save
    // (or the leave question's first answer) writes it.
    if (!data::save_pictures_to_data_file()) show_file_notice(SAVE_FAILED_NOTICE);
    widgets::set_colours(WHITE, BLACK);
    console::clear_window();
}

} // namespace editor
