/*
 * Draws a message box with one input line and edits a short text in it. prompt_dialog joins the
 * steps: prompt_box saves the pixels below and draws, prompt_input edits until Enter, Esc, Up or
 * Down, and prompt_box with mode 0 puts the pixels back. There is one saved background for all
 * boxes, so a second box opened before the first closes does not save its own. The input loop
 * redraws the line before each key and calls the idle function while it waits.
 */
#include <cstring>

#include "console/text_window.h"
#include "gfx/drawing_surface.h"
#include "input/key_codes.h"
#include "input/keyboard.h"
#include "widgets/colours.h"
#include "widgets/file_dialog.h"
#include "widgets/reset_state.h"
#include "widgets/saved_area.h"
#include "widgets/shapes.h"

namespace widgets {

namespace {

constexpr int PROMPT_INPUT_MAX = 78;
constexpr char CURSOR_BLOCK[] = "\xDB";

// The one saved background of the prompt box.
SavedArea g_box_background;

struct BoxRect {
    int left, top, right, bottom;
};

// Takes the wider of message and input line. At col 10, row 5, a 10-byte message needs 84 pixels
// and an 8-character input 76, so the box runs from (74, 72) to (166, 118).
BoxRect box_rect(int col, int row, const char* message, int max_length) {
    const int by_message = 8 * static_cast<int>(std::strlen(message)) + 4;
    const int by_input = 8 * max_length + 12;
    const int w = by_message > by_input ? by_message : by_input;
    const int left = col * 8 - 6, top = row * 16 - 8;
    return {left, top, left + w + 8, top + 46};
}

void draw_box(const BoxRect& r, const char* message) {
    // The shadow reaches 8 pixels past the right and bottom edges; prompt_box adds the same 8 to
    // the area it saves, and the two must stay equal.
    solid_bar(r.right, r.top + 8, r.right + 8, r.bottom + 8, BLACK);
    solid_bar(r.left + 8, r.bottom, r.right, r.bottom + 8, BLACK);
    solid_bar(r.left, r.top, r.right, r.bottom, LIGHT_GREY);

    console::TextWindow& w = console::current_window();
    const int16_t fg = w.fg, bg = w.bg;
    set_colours(BLACK, LIGHT_GREY);
    console::put_text_px(r.left + 6, r.top + 4, message);
    w.fg = fg;
    w.bg = bg;

    outline(r.left, r.top, r.right, r.bottom, WHITE);
    outline(r.left + 4, r.bottom - 24, r.right - 3, r.bottom - 3, WHITE);
    draw_line(r.right, r.top, r.right, r.bottom, DARK_GREY);
    draw_line(r.left, r.bottom, r.right, r.bottom, DARK_GREY);
    // Drawn after the white outline and from the same left and top, so it covers those two edges
    // and leaves only the right and bottom lines white.
    solid_bar(r.left + 4, r.bottom - 24, r.right - 4, r.bottom - 4, BLACK);
}

bool is_name_character(int16_t key) {
    if (key > 128) return false;
    // Space, colon, slash and backslash are refused, so no drive or path separator can be typed.
    return (key >= 'A' && key <= 'Z') || (key >= 'a' && key <= 'z') || (key >= '0' && key <= '9') ||
           key == '.' || key == '_' || key == '-' || key == '+';
}

void draw_input(int x, int y, int max_length, const char* text, bool echo, bool cursor) {
    // Repaints the whole strip, which wipes the previous text and cursor. It is one character
    // wider than max_length, to hold the cursor after a full text.
    solid_bar(x - 1, y, x + 8 * max_length + 8, y + 16, RED);
    if (echo) console::put_text_px(x, y + 1, text);
    if (!cursor) return;
    gfx::setcolor(WHITE);
    gfx::settextstyle(gfx::DEFAULT_FONT, gfx::HORIZ_DIR, 1);
    // The cursor follows the length of the text even when echo is off.
    gfx::outtextxy(x + 8 * static_cast<int>(std::strlen(text)), y + 5, CURSOR_BLOCK);
}

void wait_with_idle(IdleFunction idle) {
    // Idle runs at least once before each key is read, even if a key is already waiting.
    do {
        if (idle) idle();
    } while (!input::key_pending());
}

} // namespace

void prompt_box(int col, int row, const char* message, int max_length, int mode) {
    if (mode <= 0) {
        // Does nothing when no background is held, as after drawing with a mode above 1, which
        // skips the saving.
        restore_area(g_box_background);
        return;
    }
    const BoxRect r = box_rect(col, row, message, max_length);
    // Saving again while a background is held would replace the clean screen with a picture of the
    // box itself.
    if (mode == 1 && !g_box_background.held())
        g_box_background = save_area(r.left, r.top, r.right + 8, r.bottom + 8);
    draw_box(r, message);
}

int16_t prompt_input(IdleFunction idle, int col, int row, int max_length, char* text, bool echo) {
    if (max_length > PROMPT_INPUT_MAX) max_length = PROMPT_INPUT_MAX;
    if (max_length < 0) max_length = 0;
    const int x = col * 8, y = row * 16;
    // Cuts the caller's text to the limit first, so that the copy below fits in kept. The buffer
    // must therefore have max_length + 1 bytes.
    text[max_length] = 0;
    char kept[PROMPT_INPUT_MAX + 1];
    std::strcpy(kept, text);

    save_colours();
    set_colours(WHITE, RED);
    int16_t key = 0;
    for (;;) {
        draw_input(x, y, max_length, text, echo, true);
        wait_with_idle(idle);
        key = input::read_key(1);
        const size_t len = std::strlen(text);
        if (key == input::KEY_ENTER) break;
        if (key == input::KEY_ESC || key == input::KEY_UP || key == input::KEY_DOWN) {
            // Leaving without Enter undoes the whole edit.
            std::strcpy(text, kept);
            break;
        }
        if (key == input::KEY_DEL) {
            text[0] = 0;
        } else if (key == input::KEY_BACKSPACE || key == input::KEY_LEFT) {
            if (len > 0) text[len - 1] = 0;
        } else if (is_name_character(key) && len < static_cast<size_t>(max_length)) {
            text[len] = static_cast<char>(key);
            text[len + 1] = 0;
        }
    }
    draw_input(x, y, max_length, text, echo, false);
    restore_colours();
    return key;
}

int16_t prompt_dialog(IdleFunction idle, int col, int row, const char* message, int max_length,
                      char* text) {
    prompt_box(col, row, message, max_length, 1);
    // One row down lands inside the black bar: for row 5 the bar covers y 94 to 114 and the input
    // strip 96 to 112.
    const int16_t key = prompt_input(idle, col, row + 1, max_length, text, true);
    prompt_box(col, row, message, max_length, 0);
    return key;
}

namespace detail {
void reset_prompt_box() {
    // Drops the pixels without drawing them, so a box still open stays on the screen.
    g_box_background = SavedArea{};
}
} // namespace detail

} // namespace widgets
