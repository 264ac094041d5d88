// Text of our BGI library: outtextxy in the built-in 8 x 8 bitmap font.
#include "platform/bgi/bgi.h"
#include "platform/host/surface.h"

namespace bgi {

// Horizontal text only; each font pixel becomes a size x size block. Glyphs
// are clipped pixel by pixel.
void outtextxy(int x, int y, const char* text) {
    if (text == nullptr) return;
    const detail::State& s = detail::state();
    detail::Clip clip = detail::clip_area();
    const int64_t size = s.text_size;
    int64_t left = detail::to_screen_x(x), top = detail::to_screen_y(y);
    for (const char* p = text; *p != '\0' && left <= clip.right; ++p, left += 8 * size) {
        if (left + 8 * size <= clip.left) continue;
        const uint8_t* glyph = FONT_8X8[static_cast<unsigned char>(*p)];
        for (int64_t row = 0; row < 8; ++row)
            for (int64_t col = 0; col < 8; ++col) {
                if ((glyph[row] & (0x80 >> col)) == 0) continue;
                for (int64_t dy = 0; dy < size; ++dy)
                    detail::draw_span(clip, top + row * size + dy, left + col * size,
                                      left + col * size + size - 1, s.colour);
            }
    }
    platform::mark_screen_changed();
}

} // namespace bgi
