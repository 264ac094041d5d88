/*
 * Changes glyph bitmaps for bold, outline and inverse, and keeps the current window's two chains
 * of such transforms. Switching an attribute writes its wide and narrow functions to the same slot
 * number in both chains and clears the plain flag, which makes the drawing functions run the chain
 * on a copy of the glyph.
 */
#include "console/glyph_attributes.h"

#include "console/text_window.h"

namespace console {

namespace {

constexpr int ROWS = 16;

// A wide row as one 16-bit value, its first byte the high half.
inline uint16_t wide_row(const uint8_t* g, int r) {
    return static_cast<uint16_t>((g[2 * r] << 8) | g[2 * r + 1]);
}
inline void set_wide_row(uint8_t* g, int r, unsigned v) {
    g[2 * r] = static_cast<uint8_t>(v >> 8);
    g[2 * r + 1] = static_cast<uint8_t>(v);
}

// The one-pixel ring (4-neighbourhood) around the set bits of rows o[0..15],
// without the set bits themselves; mask keeps the row width.
template <class Row> void outline_rows(Row* o, unsigned mask) {
    // The new rows are collected here first, since each row needs the old bits of the row above
    // it.
    Row b[ROWS];
    for (int r = 0; r < ROWS; ++r) {
        // A lone 0x10 spreads to 0x38 and, with its own bit taken out below, leaves 0x28; the rows
        // above and below get 0x10.
        unsigned v = o[r] | (o[r] >> 1) | ((o[r] << 1) & mask);
        if (r > 0) v |= o[r - 1];
        if (r < ROWS - 1) v |= o[r + 1];
        b[r] = static_cast<Row>(v ^ o[r]);
    }
    for (int r = 0; r < ROWS; ++r) o[r] = b[r];
}

} // namespace

void bold_narrow(uint8_t* g) {
    // Each set bit also sets its right neighbour, so 0x18 becomes 0x1C; a bit shifted past the
    // right edge is lost.
    for (int r = 0; r < ROWS; ++r) g[r] = static_cast<uint8_t>(g[r] | (g[r] >> 1));
}

void bold_wide(uint8_t* g) {
    for (int r = 0; r < ROWS; ++r) {
        // Both bytes are joined so that the shift crosses the middle: 0x01 0x00 becomes 0x01 0x80.
        const unsigned v = wide_row(g, r);
        set_wide_row(g, r, v | (v >> 1));
    }
}

void outline_narrow(uint8_t* g) {
    outline_rows(g, 0xFFu);
}

void outline_wide(uint8_t* g) {
    uint16_t rows[ROWS];
    for (int r = 0; r < ROWS; ++r) rows[r] = wide_row(g, r);
    outline_rows(rows, 0xFFFFu);
    for (int r = 0; r < ROWS; ++r) set_wide_row(g, r, rows[r]);
}

void inverse_narrow(uint8_t* g) {
    for (int i = 0; i < 16; ++i) g[i] = static_cast<uint8_t>(~g[i]);
}

void inverse_wide(uint8_t* g) {
    for (int i = 0; i < 32; ++i) g[i] = static_cast<uint8_t>(~g[i]);
}

namespace {

// The common switch of the three attributes over their slot.
int16_t set_attribute(int mode, int slot, GlyphEffect wide, GlyphEffect narrow) {
    TextWindow& w = current_window();
    if (mode == 1 || mode == 0) {
        w.attribute = static_cast<int16_t>(mode);
        // Cleared for mode 0 as well, because another slot may still hold an effect that has to
        // run.
        w.plain = 0;
        w.wide_effects[slot] = mode ? wide : nullptr;
        w.narrow_effects[slot] = mode ? narrow : nullptr;
    } else {
        // The attribute field is shared by all three attributes, so asking looks at this one's own
        // slot.
        w.attribute = w.wide_effects[slot] ? 1 : 0;
    }
    return w.attribute;
}

} // namespace

int16_t set_bold(int mode) {
    return set_attribute(mode, BOLD_SLOT, bold_wide, bold_narrow);
}
int16_t set_outline(int mode) {
    return set_attribute(mode, OUTLINE_SLOT, outline_wide, outline_narrow);
}
int16_t set_inverse(int mode) {
    return set_attribute(mode, INVERSE_SLOT, inverse_wide, inverse_narrow);
}

void reset_glyph_attributes() {
    TextWindow& w = current_window();
    w.plain = 1;
    w.attribute = 0;
    for (int i = 0; i < EFFECT_SLOTS; ++i) w.wide_effects[i] = w.narrow_effects[i] = nullptr;
}

} // namespace console
