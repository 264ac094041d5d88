// The EGA/VGA implementations of the device operations: they write the
// 640 x 480 screen surface directly, one pass per glyph, clipped to the
// screen. Pixels outside the glyph or rectangle are never touched.
#pragma once

#include <cstdint>

namespace console {

void ega_fill_rect(int x, int y, int width, int height, int colour);
void ega_blit_narrow(int x, int y, const uint8_t* glyph, int fg, int bg);
void ega_blit_wide(int x, int y, const uint8_t* glyph, int fg, int bg);
void ega_blit_narrow_scaled(int x, int y, const uint8_t* glyph, int fg, int bg);
void ega_blit_wide_scaled(int x, int y, const uint8_t* glyph, int fg, int bg);
void ega_blit_narrow_transparent(int x, int y, const uint8_t* glyph, int fg, int bg);
void ega_blit_wide_transparent(int x, int y, const uint8_t* glyph, int fg, int bg);
void ega_blit_narrow_scaled_transparent(int x, int y, const uint8_t* glyph, int fg, int bg);
void ega_blit_wide_scaled_transparent(int x, int y, const uint8_t* glyph, int fg, int bg);
void ega_scroll_up(int x, int y, int width, int height, int n);

} // namespace console
