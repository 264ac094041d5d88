// Labelled number fields of the editor screens: the value is shown as text,
// edited as text with the line editor, read back as a number and forced into
// its range. Nothing typed is refused: text that is not a number reads as 0.
// Positions are 1-based text cells; colours are colour numbers 0..15.
#pragma once

#include <cstdint>

namespace editor {

// 40 blanks white on `bg` at (col, row); the current colours are kept.
void clear_strip(int col, int row, int bg);

// Label and an 8-digit field nine cells right of it, white on `bg`; the strip
// is cleared afterwards (the label and field do not stay on the screen).
// Returns the value typed, forced into 0..99999999. Leaves the current colours
// at white on `bg`.
int32_t edit_wide_number(int col, int row, int32_t value, const char* label, int bg);

// Label followed by a 4-character field, fg on bg; label and text stay on the
// screen. Returns the value typed, forced into 0..maximum.
int16_t edit_small_number(int col, int row, int fg, int bg, int16_t value, const char* label,
                          int16_t maximum);

// As edit_small_number with an 8-character field and a 32-bit value.
int32_t edit_long_number(int col, int row, int fg, int bg, int32_t value, const char* label,
                         int32_t maximum);

} // namespace editor
