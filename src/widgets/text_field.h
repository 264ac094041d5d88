// Text fields on text cells: a blank strip in the field's colours on which
// the line editor runs, and a value printed into a field of fixed width.
#pragma once

#include <cstdint>

namespace widgets {

constexpr int TEXT_FIELD_MAX_LENGTH = 80;

// Edits `text` (which must hold max_length + 1 bytes; max_length is limited
// to 80) at (col, row) of a window over the whole screen in fg on bg. With
// keep false the edit starts from an empty text. Returns the result of the
// line editor: the key that ended the edit.
int16_t text_field(int col, int row, int fg, int bg, char* text, int max_length, bool keep);

// Blanks `width` cells at (col, row) (80 at most) and prints the text over
// them, cut to `width` bytes.
void put_field_cell(int col, int row, int fg, int bg, const char* text, int width);

} // namespace widgets
