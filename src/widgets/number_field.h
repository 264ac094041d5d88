// Number fields on text cells, edited like a calculator display: digits
// enter from the right. The field shows one cell right and one row below the
// position given.
#pragma once

#include <cstdint>

namespace widgets {

// Colours shared by all number fields; they stay as last set.
// Defaults: 15 on 1 when shown, 14 on 4 while edited.
void set_field_colours(int normal_fg, int normal_bg, int edit_fg, int edit_bg);

constexpr int NUMBER_FIELD_MAX_WIDTH = 9;

// Shows `value` right-aligned in width + 1 characters (width at most 9) after
// forcing it into the bounds (the lower bound wins when they cross) and
// storing it back. Not editable: returns 27 at once. Otherwise returns the key
// that ended the edit: 13 stores the typed number, forced into the bounds;
// 27, 328, 331, 333 and 336 leave the value as it was.
int16_t number_field(int col, int row, int width, long upper, long lower, int16_t& value,
                     bool editable);

} // namespace widgets
