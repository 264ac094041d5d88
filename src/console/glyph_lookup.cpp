#include "console/glyphs.h"
#include "console/text_window.h"

#include <cstring>

namespace console {

JamoIndices jamo_indices(uint8_t lead, uint8_t trail) {
    const int initial = (lead & 0x7C) >> 2;
    const int medial = ((lead & 0x03) << 3) | (trail >> 5);
    const int final_code = trail & 0x1F;
    return {JAMO_INDEX_TABLES.initial_index[initial], JAMO_INDEX_TABLES.medial_index[medial],
            JAMO_INDEX_TABLES.final_index[final_code]};
}

int16_t build_double_glyph(uint8_t lead, uint8_t trail, uint8_t* buffer) {
    // No user-defined, symbol or Hanja glyphs are ever installed; the user and
    // symbol areas have font references but no glyph layout of their own.
    if (lead == 0xD4) return -1;
    if (lead >= 0xD9 && lead <= 0xDE) return -1;
    if (lead >= 0xE0 && lead <= 0xF9) return -1;
    return compose_hangul_glyph(lead, trail, buffer);
}

namespace {

// Glyph (set, 1-based index) of an area of `sets` sets of `count` glyphs, or
// null when the set table names a set the area does not have.
const uint8_t* jamo_glyph(const uint8_t* area, int sets, int count, int set, int index) {
    if (!area || set >= sets) return nullptr;
    return area + (set * count + (index - 1)) * WIDE_GLYPH_BYTES;
}

void or_into(uint8_t* buffer, const uint8_t* glyph) {
    for (int i = 0; i < WIDE_GLYPH_BYTES; ++i) buffer[i] |= glyph[i];
}

} // namespace

int16_t compose_hangul_glyph(uint8_t lead, uint8_t trail, uint8_t* buffer) {
    const JamoIndices j = jamo_indices(lead, trail);
    if (j.initial == INVALID_JAMO || j.medial == INVALID_JAMO || j.final_ == INVALID_JAMO)
        return -1;
    const TextWindow& w = current_window();
    if (!w.set_table) return -1;
    const SetTable& sets = *w.set_table;
    const int has_final = j.final_ != 0 ? 1 : 0;

    // Look every piece up first, so that a missing one leaves the buffer alone.
    const uint8_t* initial = nullptr;
    const uint8_t* medial = nullptr;
    const uint8_t* final_glyph = nullptr;
    if (j.initial != 0) {
        initial = jamo_glyph(w.initial_glyphs, INITIAL_SETS, INITIAL_COUNT,
                             sets.initial_set[has_final][j.medial], j.initial);
        if (!initial) return -1;
    }
    if (j.medial != 0) {
        medial = jamo_glyph(w.medial_glyphs, MEDIAL_SETS, MEDIAL_COUNT,
                            sets.medial_set[has_final][j.initial], j.medial);
        if (!medial) return -1;
    }
    if (j.final_ != 0) {
        final_glyph = jamo_glyph(w.final_glyphs, FINAL_SETS, FINAL_COUNT,
                                 sets.final_set[1][j.medial], j.final_);
        if (!final_glyph) return -1;
    }

    if (initial)
        std::memcpy(buffer, initial, WIDE_GLYPH_BYTES);
    else
        std::memset(buffer, 0, WIDE_GLYPH_BYTES);
    if (medial) or_into(buffer, medial);
    if (final_glyph) or_into(buffer, final_glyph);
    return 0;
}

} // namespace console
