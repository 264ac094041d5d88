// The pick list of the 60 item names that the enemy and event editors open.
#pragma once

#include <cstdint>

namespace editor {

// The list at the cell, ten lines high: the chosen item (Enter),
// widgets::LIST_DELETE or widgets::LIST_ESCAPE.
int8_t pick_item(int col, int row);

// Enter stores the chosen item in `slot`, DEL stores -1 (none), ESC keeps it.
void choose_item(int col, int row, int8_t& slot);

} // namespace editor
