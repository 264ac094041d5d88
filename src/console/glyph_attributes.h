// Glyph attributes: bold, outline and inverse, done as transforms on a copy of
// the glyph bitmap in the window's effect chains before it is drawn.
#pragma once

#include <cstdint>

namespace console {

// The effect slots this program uses; inverse comes last so that it works on
// the result of bold and outline.
constexpr int BOLD_SLOT = 0;
constexpr int OUTLINE_SLOT = 1;
constexpr int INVERSE_SLOT = 8;

// Transforms, in place; narrow glyphs are 16 bytes, wide glyphs 32.
void bold_narrow(uint8_t* glyph);
void bold_wide(uint8_t* glyph);
void outline_narrow(uint8_t* glyph);
void outline_wide(uint8_t* glyph);
void inverse_narrow(uint8_t* glyph);
void inverse_wide(uint8_t* glyph);

// Mode 1 switches the attribute on, 0 off, any other value only asks. The
// result is the current window's attribute field afterwards: 1 when the
// attribute is on.
int16_t set_bold(int mode);
int16_t set_outline(int mode);
int16_t set_inverse(int mode);
// plain = 1, attribute = 0, all eighteen effect slots null.
void reset_glyph_attributes();

} // namespace console
