// A pick list of lines 20 columns wide at a text cell, scrolled with Up and
// Down. Shows lines top .. top + last_row_offset.
#pragma once

#include <cstdint>

namespace widgets {

constexpr int8_t LIST_DELETE = -1; // Delete pressed
constexpr int8_t LIST_ESCAPE = -2; // Escape pressed

// The chosen index (Enter), LIST_DELETE or LIST_ESCAPE, as a signed byte.
// The colours saved on entry are restored.
int8_t scrolling_list(int col, int row, int fg, int bg, int selected_fg, int selected_bg,
                      int last_row_offset, int count, const char* const* items);

} // namespace widgets
