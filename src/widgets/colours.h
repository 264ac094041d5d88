// The current window's colour pair, saved in one slot shared by every widget.
// The slot is not a stack: a second save overwrites the first.
#pragma once

#include <cstdint>

namespace widgets {

struct ColourPair {
    int16_t fg = 15;
    int16_t bg = 0;
};

void save_colours();    // current window's fg and bg into the slot
void restore_colours(); // the slot back into the current window
void set_colours(int fg, int bg);
void save_and_set_colours(int fg, int bg);

// The slot itself, for a screen that hands the whole screen to another mode
// and takes it back as it was.
ColourPair saved_colours();
void set_saved_colours(ColourPair pair);

} // namespace widgets
