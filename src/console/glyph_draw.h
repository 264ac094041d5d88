// The standard character-drawing functions that every window holds in
// put_single and put_double: find the glyph, run the window's effect chain
// when the window is not plain, and draw it through the window's blitter slot
// in the window's colours.
#pragma once

#include <cstdint>

namespace console {

// Code at screen pixel (x, y) in the current window's style: 0, or -1 (nothing
// drawn) when there is no glyph.
int16_t standard_put_single(uint8_t code, int x, int y);
int16_t standard_put_double(uint8_t lead, uint8_t trail, int x, int y);

} // namespace console
