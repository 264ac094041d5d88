/*
 * Runs an edit loop for a number shown on text cells. The characters on screen are the working
 * state: digits and the delete keys shift a text of constant length, minus starts it afresh, and
 * only Enter parses it back into a number. The other leaving keys drop the typed text and redraw
 * from the value. Both outcomes end in the normal colours and restore the colours saved on entry.
 * The colours come from one shared set that stays between calls.
 */
#include "widgets/number_field.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "common/le.h"
#include "console/text_window.h"
#include "input/key_codes.h"
#include "input/keyboard.h"
#include "widgets/colours.h"
#include "widgets/reset_state.h"

namespace widgets {

namespace {

struct FieldColours {
    int normal_fg = 15, normal_bg = 1;
    int edit_fg = 14, edit_bg = 4;
};
FieldColours g_colours;

// Upper bound first, then the lower one, so the lower bound wins.
long clamp(long v, long upper, long lower) {
    // With crossed bounds, upper 5 and lower 10, a value of 7 becomes 5 and then 10.
    if (v > upper) v = upper;
    if (v < lower) v = lower;
    return v;
}

// Room for "%10ld" of any int16 value and its terminator.
struct FieldText {
    char chars[16];
};

FieldText format_value(long v, int width) {
    char format[16];
    const int positions = width < 0 ? 1 : width > 14 ? 15 : width + 1; // fits chars[16]
    // The doubled percent sign prints as one, so a width of 4 builds "%5ld" and the value 42 comes
    // out as three spaces and "42".
    std::snprintf(format, sizeof format, "%%%dld", positions);
    FieldText t{};
    std::snprintf(t.chars, sizeof t.chars, format, v);
    return t;
}

void show(int col, int row, const char* text, int fg, int bg) {
    set_colours(fg, bg);
    console::console_printf_cell(col, row, "%s", text);
}

// The edit keys change the text in place and keep its length.
void shift_in_digit(FieldText& t, char digit) {
    const size_t n = std::strlen(t.chars);
    if (n == 0) return;
    // Drops the leftmost character and moves the rest one place left: "   42" and a 7 give "
    // 427". The ranges overlap, which memmove allows and memcpy does not.
    std::memmove(t.chars, t.chars + 1, n - 1);
    t.chars[n - 1] = digit;
}

void shift_out_last(FieldText& t) {
    const size_t n = std::strlen(t.chars);
    if (n == 0) return;
    // The reverse of shift_in_digit: "  427" becomes "   42", with a space filling the left end.
    std::memmove(t.chars + 1, t.chars, n - 1);
    t.chars[0] = ' ';
}

// Discards what was typed and leaves a lone minus at the right end, so later digits push it left:
// with width 4, a 5 gives "   -5". It writes width + 2 bytes, so width must be 0 to 14;
// number_field has already limited it to 9.
void start_negative(FieldText& t, int width) {
    std::memset(t.chars, ' ', static_cast<size_t>(width));
    t.chars[width] = '-';
    t.chars[width + 1] = 0;
}

} // namespace

void set_field_colours(int normal_fg, int normal_bg, int edit_fg, int edit_bg) {
    g_colours = {normal_fg, normal_bg, edit_fg, edit_bg};
}

int16_t number_field(int col, int row, int width, long upper, long lower, int16_t& value,
                     bool editable) {
    if (width > NUMBER_FIELD_MAX_WIDTH) width = NUMBER_FIELD_MAX_WIDTH;
    if (width < 0) width = 0;
    value = common::wrap16(clamp(value, upper, lower));

    FieldText text = format_value(value, width);
    const int x = col + 1, y = row + 1;
    save_and_set_colours(g_colours.normal_fg, g_colours.normal_bg);
    console::console_printf_cell(x, y, "%s", text.chars);
    if (!editable) {
        restore_colours();
        return input::KEY_ESC;
    }
    for (;;) {
        show(x, y, text.chars, g_colours.edit_fg, g_colours.edit_bg);
        const int16_t key = input::read_key(1);
        switch (key) {
        case input::KEY_ENTER: {
            // atol skips the leading spaces and gives 0 for a blank field or a lone minus. That 0
            // is clamped too, so with bounds 1 to 100 an emptied field stores 1.
            const long typed = clamp(std::atol(text.chars), upper, lower);
            show(x, y, format_value(typed, width).chars, g_colours.normal_fg, g_colours.normal_bg);
            value = common::wrap16(typed);
            restore_colours();
            return key;
        }
        case input::KEY_ESC:
        case input::KEY_UP:
        case input::KEY_LEFT:
        case input::KEY_RIGHT:
        case input::KEY_DOWN:
            show(x, y, format_value(value, width).chars, g_colours.normal_fg, g_colours.normal_bg);
            restore_colours();
            return key;
        case '-':
            start_negative(text, width);
            break;
        case input::KEY_BACKSPACE:
        case input::KEY_DEL:
            shift_out_last(text);
            break;
        default:
            // The test is on the full 16-bit key, before the cast, so a key code above 255 cannot
            // be cut down to a digit.
            if (key >= '0' && key <= '9') shift_in_digit(text, static_cast<char>(key));
            break;
        }
    }
}

namespace detail {
void reset_number_field() {
    g_colours = FieldColours{};
}
} // namespace detail

} // namespace widgets
