/*
 * Draws one character in the current window's style, through the blitter slot the window points
 * to. A single-byte glyph is found ready in the font, while a double-byte glyph is first built in
 * a local buffer. Effects change the bitmap in place, so they are given a buffer and not the
 * font's own bytes.
 */
#include "console/glyph_draw.h"

#include "console/glyphs.h"
#include "console/text_window.h"

#include <cstring>

namespace console {

namespace {

void run_chain(const GlyphEffect (&chain)[EFFECT_SLOTS], uint8_t* glyph) {
    for (GlyphEffect effect : chain)
        if (effect) effect(glyph);
}

} // namespace

int16_t standard_put_single(uint8_t code, int x, int y) {
    const TextWindow& w = current_window();
    const uint8_t* glyph = find_single_glyph(w, code);
    if (!glyph) return -1;
    if (w.plain == 1) {
        // Straight from the font: the common case copies nothing.
        w.narrow_blitter->in_use(x, y, glyph, w.fg, w.bg);
    } else {
        uint8_t buffer[NARROW_GLYPH_BYTES];
        std::memcpy(buffer, glyph, sizeof buffer);
        run_chain(w.narrow_effects, buffer);
        w.narrow_blitter->in_use(x, y, buffer, w.fg, w.bg);
    }
    return 0;
}

int16_t standard_put_double(uint8_t lead, uint8_t trail, int x, int y) {
    uint8_t buffer[WIDE_GLYPH_BYTES];
    if (build_double_glyph(lead, trail, buffer) != 0) return -1;
    const TextWindow& w = current_window();
    // The built glyph is already a private copy, so no second buffer is needed here.
    if (w.plain == 0) run_chain(w.wide_effects, buffer);
    w.wide_blitter->in_use(x, y, buffer, w.fg, w.bg);
    return 0;
}

} // namespace console
