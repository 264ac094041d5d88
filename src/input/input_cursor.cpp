#include "input/input_cursor.h"

#include "common/le.h"
#include "console/glyph_attributes.h"
#include "console/text_window.h"
#include "input/johab_syllable.h"
#include "input/keyboard.h"
#include "input/reset_state.h"
#include "platform/host/clock.h"

namespace input {

namespace {

struct CursorState {
    uint8_t cell[2] = {' ', ' '}; // the character shown in the cursor
    int16_t dx = 0, dy = 0;       // relative to the window; both 0: at the text cursor
    int16_t syllable_open = 0;
    int16_t blink_phase = 0;
    int16_t saved_inverse = 0;
    const uint8_t* under_text = nullptr;
    int16_t drawn_x = 0, drawn_y = 0; // screen pixel of the last drawing
};

CursorState g_cursor;

void fill_cell(const JamoSyllable& syllable) {
    CursorState& c = g_cursor;
    if (c.syllable_open) {
        johab_code(syllable, c.cell);
    } else if (c.under_text == nullptr || c.under_text[0] == 0) {
        c.cell[0] = c.cell[1] = ' ';
    } else {
        c.cell[0] = c.under_text[0];
        c.cell[1] = c.under_text[1];
    }
}

bool at_text_cursor() {
    return g_cursor.dx == 0 && g_cursor.dy == 0;
}

// The screen pixel of the cursor. A cursor that does not fit on its line
// goes to the start of the line below the text cursor, scrolling the window
// first when that line is the last one.
void place(console::TextWindow& win, int16_t& px, int16_t& py) {
    if (at_text_cursor()) {
        px = win.cursor_x;
        py = win.cursor_y;
    } else {
        px = common::wrap16(win.left + g_cursor.dx);
        py = common::wrap16(win.top + g_cursor.dy);
    }
    int w = g_cursor.syllable_open ? 2 * win.cell_width : win.cell_width;
    if (px + w - 1 > win.right) {
        px = win.left;
        console::reserve_two_lines(console::frame_of(win), win, win.cursor_y);
        if (win.cursor_y + 2 * win.cell_height - 1 <= win.bottom)
            py = common::wrap16(win.cursor_y + win.cell_height);
    }
}

// The glyph operations take positions relative to the current window.
void draw_single(const console::TextWindow& win, uint8_t code, int px, int py) {
    console::put_glyph_at(code, px - win.left, py - win.top);
}

void draw_character(console::TextWindow& win, int16_t px, int16_t py) {
    const uint8_t* cell = g_cursor.cell;
    if (cell[0] < 0x80) {
        draw_single(win, cell[0], px, py);
    } else if (px + win.cell_width > win.right) {
        // Only one cell left on the line.
        if (at_text_cursor()) {
            win.cursor_x = win.left;
            console::advance_line(console::frame_of(win), win, win.cursor_y);
            px = win.cursor_x;
            py = win.cursor_y;
            console::put_double_glyph_at(cell[0], cell[1], px - win.left, py - win.top);
        } else {
            draw_single(win, ' ', px, py);
        }
    } else {
        console::put_double_glyph_at(cell[0], cell[1], px - win.left, py - win.top);
    }
    g_cursor.drawn_x = px;
    g_cursor.drawn_y = py;
}

bool clock_reached(int32_t since, int32_t ticks) {
    return common::sub32(platform::clock_ticks(), since) >= ticks;
}

} // namespace

int16_t wait_key_with_cursor(int x, int y, const JamoSyllable& syllable, const uint8_t* text,
                             int offset) {
    CursorState& c = g_cursor;
    console::TextWindow& win = console::current_window();
    c.syllable_open = is_empty(syllable) ? 0 : 1;
    if (!c.syllable_open) c.under_text = text != nullptr ? text + offset : nullptr;
    c.dx = common::wrap16(win.cell_width * offset + x);
    c.dy = common::wrap16(y);
    c.saved_inverse = console::set_inverse(-1);
    c.blink_phase = 0;
    // Each poll goes through the platform, which gives up the CPU while no
    // key is waiting.
    while (true) {
        fill_cell(syllable);
        draw_cursor(c.blink_phase ? 0 : 1);
        int32_t drawn = platform::clock_ticks();
        while (!bios_key_waiting() && !clock_reached(drawn, BLINK_TICKS)) {}
        if (bios_key_waiting()) break;
    }
    fill_cell(syllable);
    draw_cursor(0);
    return read_bios_key();
}

void draw_cursor(int16_t phase) {
    CursorState& c = g_cursor;
    console::TextWindow& win = console::current_window();
    c.blink_phase = phase;
    int16_t fg = win.fg;
    console::set_inverse((phase ^ c.saved_inverse) & 1);
    int16_t px = 0, py = 0;
    place(win, px, py);
    draw_character(win, px, py);
    win.fg = fg;
}

void blank_cursor() {
    CursorState& c = g_cursor;
    c.cell[0] = c.cell[1] = ' ';
    draw_cursor(c.syllable_open ? 1 : 0);
    if (!c.syllable_open) return;
    // The syllable took two cells: clear the second one in normal video, so
    // that no half of it stays on the screen.
    console::TextWindow& win = console::current_window();
    console::set_inverse(c.saved_inverse);
    draw_single(win, ' ', c.drawn_x + win.cell_width, c.drawn_y);
}

namespace detail {
void reset_input_cursor() {
    g_cursor = CursorState{};
}
} // namespace detail

} // namespace input
