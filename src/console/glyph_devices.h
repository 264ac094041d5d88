// Glyph drawing profiles (opaque or transparent, normal size or enlarged) and
// the text scale.
#pragma once

#include "console/device_ops.h"

#include <cstdint>

namespace console {

// A drawing profile: the slots used for wide and narrow glyphs and a cell size.
struct GlyphDevice {
    const BlitSlot* wide;
    const BlitSlot* narrow;
    int16_t cell_width;
    int16_t cell_height;
};

extern const GlyphDevice OPAQUE_GLYPHS; // the default of every window
extern const GlyphDevice SCALED_OPAQUE_GLYPHS;
extern const GlyphDevice TRANSPARENT_GLYPHS;
extern const GlyphDevice SCALED_TRANSPARENT_GLYPHS;

// Every pixel of an enlarged glyph becomes a block of horizontal x vertical
// pixels. 1 and 1 at start.
struct TextScale {
    int16_t horizontal = 1;
    int16_t vertical = 1;
};
TextScale& text_scale();

// Once a graphics device has been started: the profile's slots and cell size
// go into the current window. Before that nothing happens.
void set_glyph_device(const GlyphDevice& device);
// A factor > 0 is stored in the text scale and sets the current window's cell
// width to 8 x factor (horizontal) or cell height to 16 x factor (vertical).
void set_cell_scale(int horizontal, int vertical);
// Enlarged text in the current window; factors below 2 on both axes return to
// the normal opaque profile and the 8 x 16 cell.
void set_text_scale(int horizontal, int vertical);

} // namespace console
