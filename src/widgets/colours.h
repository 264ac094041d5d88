// The current window's colour pair, saved in one slot shared by every widget.
// The slot is not a stack: a second save overwrites the first.
#pragma once

#include <cstdint>

namespace widgets {

void save_colours();    // current window's fg and bg into the slot
void restore_colours(); // the slot back into the current window
void set_colours(int fg, int bg);
void save_and_set_colours(int fg, int bg);

} // namespace widgets
