// The program's icon: 16 x 16 pixels in the 16 screen colours, drawn here
// so the window icon and the installed icon files come from one picture.
#pragma once

#include <cstdint>

namespace platform {

constexpr int ICON_SIZE = 16;

// Colour number 0..15 of a pixel, or -1 where the icon is transparent.
int icon_pixel(int x, int y);

// RGBA bytes of the icon scaled by an integer factor (nearest), row by row:
// size * factor squared pixels of 4 bytes each into out.
void icon_rgba(int factor, uint8_t* out);

} // namespace platform
