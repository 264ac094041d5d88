/*
 * Turns bytes into characters at the current window's cursor, wrapping at the right edge and
 * scrolling at the bottom. console_putc takes one byte per call and keeps a lead byte in the
 * window until its trail byte comes, while console_puts walks a whole string and pairs the bytes
 * itself. Both draw through emit_single_byte and emit_double_byte, which move a Cursor copy and
 * store it back at the end, and both hand the text on to the transcript.
 */
#include "common/le.h"
#include "console/text_window.h"
#include "console/transcript_sink.h"

namespace console {

void advance_line(const FrameRect&, TextWindow& window, int16_t& y) {
    const int ch = window.cell_height;
    int next = y + ch;
    // The last pixel row of the new line must fit too. With 16-pixel cells and bottom 479, y 448
    // moves to 464 (464 + 15 = 479), while y 464 stays there and the window scrolls.
    if (next + ch - 1 > window.bottom) {
        next -= ch; // stays on the last line
        y = common::wrap16(next);
        if (window.scroll_hook) window.scroll_hook();
        return;
    }
    y = common::wrap16(next);
}

void reserve_two_lines(const FrameRect&, TextWindow& window, int16_t& y) {
    const int ch = window.cell_height;
    // Two lines from y must fit: with the same numbers, y 464 would reach 495, so y goes back to
    // 448 along with the scrolled text. Without a scroll hook y stays as it is.
    if (y + 2 * ch - 1 > window.bottom && window.scroll_hook) {
        y = common::wrap16(y - ch);
        window.scroll_hook();
    }
}

namespace {

// The cursor of the current window being moved by one character.
struct Cursor {
    TextWindow& w;
    int x;
    int16_t y;

    void new_line() {
        x = w.left;
        advance_line(frame_of(w), w, y);
    }
    void store() {
        w.cursor_x = common::wrap16(x);
        w.cursor_y = y;
    }
};

} // namespace

int16_t emit_double_byte(uint8_t lead, uint8_t trail) {
    TextWindow& here = current_window();
    Cursor c{here, here.cursor_x, here.cursor_y};
    const int cw = c.w.cell_width;
    if (c.x + 2 * cw - 1 > c.w.right) c.new_line();
    // Returning before store() leaves the window's cursor position as it was.
    if (c.w.put_double(lead, trail, c.x, c.y) == -1) return -1;
    c.x += 2 * cw;
    if (c.x > c.w.right) c.new_line();
    c.store();
    return 0;
}

void emit_single_byte(uint8_t code) {
    TextWindow& here = current_window();
    Cursor c{here, here.cursor_x, here.cursor_y};
    TextWindow& w = c.w;
    const int cw = w.cell_width, ch = w.cell_height;
    switch (code) {
    case 8: // backspace: erase the cell before, the last cell of the line above at column 1
        c.x -= cw;
        if (c.x >= w.left) {
            w.put_single(' ', c.x, c.y);
        } else if (c.y - ch >= w.top) {
            c.y = common::wrap16(c.y - ch);
            // Start of the last whole cell: a width of 100 with 8-pixel cells gives 92 / 8 * 8 =
            // 88.
            c.x = w.left + (cw > 0 ? (w.width - cw) / cw * cw : 0);
            w.put_single(' ', c.x, c.y);
        } else {
            c.x = w.left;
        }
        break;
    case 9: {
        const int tab = w.tab_cells * cw;
        if (tab <= 0) break; // no tab stops in a window without a tab width
        // The next stop is strictly past the cursor: with 64-pixel tabs, offsets 64 and 70 both go
        // to 128.
        c.x = w.left + ((c.x - w.left) / tab + 1) * tab;
        if (c.x > w.right) c.new_line();
        break;
    }
    case 10:
        c.new_line();
        break;
    case 13:
        c.x = w.left;
        break;
    default:
        if (code < 0x20 || code >= 0x7F) break;
        if (c.x + cw - 1 > w.right) c.new_line();
        w.put_single(code, c.x, c.y); // the cursor advances even without a glyph
        c.x += cw;
        if (c.x > w.right) c.new_line();
        break;
    }
    c.store();
}

int console_putc(int code) {
    TextWindow& w = current_window();
    // Codes from -128 to -2 count as signed chars, so -80 becomes byte 0xB0. The codes refused
    // here also drop a waiting lead byte.
    if (code >= 256 || code < -128 || code == -1) {
        w.pending_lead = 0;
        return 0;
    }
    const auto byte = static_cast<uint8_t>(code & 0xFF);
    if (w.pending_lead) {
        const char pair[2] = {static_cast<char>(w.pending_lead), static_cast<char>(byte)};
        w.pending_lead = 0;
        emit_double_byte(static_cast<uint8_t>(pair[0]), byte);
        transcript_text(pair, 2);
    } else if (byte >= 0x80) {
        w.pending_lead = byte; // drawn with its trail byte on the next call
    } else {
        emit_single_byte(byte);
        const char one = static_cast<char>(byte);
        transcript_text(&one, 1);
    }
    return code;
}

void console_puts(const char* text) {
    const auto* s = reinterpret_cast<const uint8_t*>(text);
    std::size_t i = 0;
    for (; s[i] != 0; ++i) {
        if (s[i] >= 0x80) {
            if (s[i + 1] == 0) break; // a lone lead byte at the end is dropped
            emit_double_byte(s[i], s[i + 1]);
            ++i;
        } else {
            emit_single_byte(s[i]);
        }
    }
    // Here i is the number of bytes consumed, so a dropped lone lead byte stays out of the
    // transcript.
    transcript_text(text, i);
}

} // namespace console
