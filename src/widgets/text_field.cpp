/*
 * Lays a blank strip for the line editor and prints values into strips of fixed width. text_field
 * pushes a window over the whole screen, edits in it, pops it and only then puts the caller's
 * colours back. put_field_cell just prints, under saved colours.
 */
#include "widgets/text_field.h"

#include "console/text_window.h"
#include "input/line_editor.h"
#include "widgets/colours.h"

namespace widgets {

namespace {

constexpr char SPACES[] =
    "                                                                                "; // 80
// sizeof counts the terminator: 80 spaces make 81. The offset into SPACES in text_field relies on
// this.
static_assert(sizeof SPACES == TEXT_FIELD_MAX_LENGTH + 1);

uint16_t as_limit(int n) {
    // A plain cast would turn -1 into 65535.
    return n < 0 ? 0 : static_cast<uint16_t>(n);
}

} // namespace

int16_t text_field(int col, int row, int fg, int bg, char* text, int max_length, bool keep) {
    const console::TextWindow& outer = console::current_window();
    // Kept as values, because outer is a reference and would show later changes to the window.
    const int16_t outer_fg = outer.fg, outer_bg = outer.bg;

    // A full window stack leaves the field in the caller's window; only a
    // window pushed here is popped.
    const bool pushed = console::push_window(1, 1, 80, 30) == 0;
    set_colours(fg, bg);
    if (max_length > TEXT_FIELD_MAX_LENGTH) max_length = TEXT_FIELD_MAX_LENGTH;
    if (!keep) text[0] = 0;
    const int blanks = max_length < 0 ? 0 : max_length;
    // Starts inside SPACES so that just enough remain: a length of 20 skips 60 and prints 20.
    console::put_text_cell(col, row, SPACES + (TEXT_FIELD_MAX_LENGTH - blanks));
    console::goto_cell(col, row);
    const int16_t result = input::edit_line(text, static_cast<int16_t>(max_length));
    if (pushed) console::pop_window();

    console::TextWindow& now = console::current_window();
    now.fg = outer_fg;
    now.bg = outer_bg;
    return result;
}

void put_field_cell(int col, int row, int fg, int bg, const char* text, int width) {
    save_and_set_colours(fg, bg);
    // Blanks first, so a text shorter than the field leaves no old characters behind it.
    console::put_text_cell_n(col, row, as_limit(width), SPACES);
    console::put_text_cell_n(col, row, as_limit(width), text);
    restore_colours();
}

} // namespace widgets
