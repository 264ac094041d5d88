// Text windows on the graphics screen: the window record, the window stack,
// the text cursor with its control characters, wrapping and scrolling, and
// every entry point that puts text on the screen.
//
// Text is zero-terminated Johab: a byte below 0x80 is one character one cell
// wide, a byte of 0x80 or above starts a two-byte character two cells wide.
// Output always goes to the current window.
#pragma once

#include "console/device_ops.h"
#include "console/glyph_draw.h"

#include <cstddef>
#include <cstdint>
#include <optional>

namespace console {

struct HangulFont;
struct SetTable;

// A glyph transform of an effect chain: works in place on a 16-byte narrow or
// a 32-byte wide glyph.
using GlyphEffect = void (*)(uint8_t* glyph);
// Draws a two-byte character at a screen pixel: 0, or -1 when there is no glyph.
using PutDoubleFn = int16_t (*)(uint8_t lead, uint8_t trail, int x, int y);
// Draws a single-byte character at a screen pixel: 0, or -1 when there is no glyph.
using PutSingleFn = int16_t (*)(uint8_t code, int x, int y);
// Called when text would run below the bottom edge of the window.
using ScrollHook = void (*)();

constexpr int EFFECT_SLOTS = 9;
constexpr int WINDOW_STACK_DEPTH = 4;
constexpr uint16_t NO_LIMIT = 65535;

constexpr int16_t ERROR_NO_MEMORY = -22;
constexpr int16_t ERROR_NOTHING_TO_POP = -34;
constexpr int16_t ERROR_STACK_FULL = -35;

// One text window. A record made without a template holds the defaults given
// here (with a zero rectangle); one made from a template is a full copy of it
// with only rectangle, cursor, colours and pending_lead set anew.
struct TextWindow {
    int16_t left = 0, top = 0;          // screen pixel of the top-left corner
    int16_t right = 0, bottom = 0;      // bottom-right corner, inclusive
    int16_t width = 0, height = 0;      // right - left + 1, bottom - top + 1
    int16_t cell_width = 8;             // 8 x horizontal text scale
    int16_t cell_height = 16;           // 16 x vertical text scale
    int16_t cursor_x = 0, cursor_y = 0; // top-left pixel of the next character at the cursor
    int16_t fg = 0, bg = 0;
    int16_t plain = 1;     // 1: glyphs drawn as stored; 0: effect chains run first
    int16_t attribute = 0; // last value given to an attribute switch
    GlyphEffect wide_effects[EFFECT_SLOTS] = {};
    GlyphEffect narrow_effects[EFFECT_SLOTS] = {};
    const HangulFont* hangul_font = nullptr;
    const uint8_t* initial_glyphs = nullptr; // copied out of hangul_font
    const uint8_t* medial_glyphs = nullptr;
    const uint8_t* final_glyphs = nullptr;
    const SetTable* set_table = nullptr;
    const uint8_t* ascii_font = nullptr;     // 8 x 16 glyphs for 0x00..0x7F
    const uint8_t* alt_ascii_font = nullptr; // glyphs for 0x21..0x7E only
    const uint8_t* user_font = nullptr;      // the user-defined two-byte area
    const uint8_t* high_font = nullptr;      // single bytes 0x80..0xFF
    const uint8_t* symbol_font = nullptr;    // the two-byte symbol area
    PutDoubleFn put_double = standard_put_double;
    PutSingleFn put_single = standard_put_single;
    const BlitSlot* wide_blitter = &device_ops.blit_wide; // slots of the opaque profile
    const BlitSlot* narrow_blitter = &device_ops.blit_narrow;
    ScrollHook scroll_hook = nullptr;
    int16_t tab_cells = 8;
    int16_t justification = 0; // always 0 (left-aligned) in this program
    uint8_t pending_lead = 0;  // lead byte from console_putc still waiting for its trail
};

// The window that was current before a push, and the pushed window.
struct WindowStackEntry {
    TextWindow* saved = nullptr;
    TextWindow window;
};

// The rectangle in which a put-text operation lays out its text.
struct FrameRect {
    int16_t left = 0, top = 0, right = 0, bottom = 0, width = 0, height = 0;
};

// Global console state.
TextWindow& current_window();
void set_current_window(TextWindow& window);
TextWindow& base_window();         // exists for the whole run
const TextWindow& screen_window(); // copy of the base window made at graphics start
int window_stack_depth();

// The frame of a put-text operation: each axis from the screen window when its
// coordinate is negative, from the current window otherwise.
FrameRect frame_for(int x, int y);
FrameRect frame_of(const TextWindow& window);

// Windows. Results 0 or a negative code (also left in the last-error word).
int16_t create_window_cells(TextWindow& window, int col1, int row1, int col2, int row2, int fg,
                            int bg, const TextWindow* templ);
int16_t create_window_px(TextWindow& window, int x1, int y1, int x2, int y2, int fg, int bg,
                         const TextWindow* templ);
int16_t push_window(int col1, int row1, int col2, int row2); // 0, -1, -22, -35
int16_t pop_window();                                        // 0, -34
void set_window_cells(int col1, int row1, int col2, int row2);
void set_window_scrolling(int on);
void scroll_window_up(); // the standard scroll hook
void clear_window();
void goto_cell(int col, int row);

// Line handling shared with the keyboard echo: y is a line position in screen
// pixels; the tests use the window's bottom edge, never the frame's.
void advance_line(const FrameRect& frame, TextWindow& window, int16_t& y);
void reserve_two_lines(const FrameRect& frame, TextWindow& window, int16_t& y);

// Output at the cursor.
int console_putc(int code);
void console_puts(const char* text);
int16_t emit_double_byte(uint8_t lead, uint8_t trail);
void emit_single_byte(uint8_t code);

// Output at a position: x/y >= 0 relative to the current window, -v means v
// relative to the screen. For the cell forms 0 prints nothing.
void put_text_px_n(int x, int y, uint16_t limit, const char* text);
void put_text_cell_n(int col, int row, uint16_t limit, const char* text);
void put_text_px(int x, int y, const char* text);
void put_text_cell(int col, int row, const char* text);
void layout_text(const FrameRect& frame, int x, int y, uint16_t limit, const char* text);
int16_t put_glyph_at(uint8_t code, int x, int y);
int16_t put_double_glyph_at(uint8_t lead, uint8_t trail, int x, int y);

// Where put_text_px_n(x, y, limit, text) starts a text that stays on its
// line (single-byte characters only: no line break, tab, carriage return or
// double-byte character, and no wrap), in screen pixels, and how many bytes
// of it it takes; nullopt for any other text.
struct TextPlace {
    int x = 0, y = 0;
    std::size_t length = 0;
};
std::optional<TextPlace> one_line_place_px_n(int x, int y, uint16_t limit, const char* text);
// The transcript's record of such a text, as put_text_px_n makes it, for a
// caller that knows the drawing would leave every pixel as it is.
void transcribe_text(const TextPlace& place, const char* text);

// Formatted output (printf rules), at most 255 bytes of text; the result is
// the number of bytes handed on, or negative on a format error.
[[gnu::format(printf, 1, 2)]] int console_printf(const char* format, ...);
[[gnu::format(printf, 3, 4)]] int console_printf_px(int x, int y, const char* format, ...);
[[gnu::format(printf, 3, 4)]] int console_printf_cell(int col, int row, const char* format, ...);

// Where console text goes besides the screen. Null restores the platform
// transcript; tests install their own sink.
struct TranscriptSink {
    void (*put)(const char* johab, std::size_t length);
    void (*line_break)();
};
void set_transcript_sink(const TranscriptSink* sink);

} // namespace console
