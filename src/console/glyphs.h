// Johab glyphs and fonts: the font descriptor and its installation into a
// window, the lookup of single-byte glyphs and the composition of a 16 x 16
// Hangul syllable from up to three jamo glyphs.
//
// A narrow glyph is 8 x 16 pixels, 16 bytes, top row first, most significant
// bit leftmost. A wide glyph is 16 x 16 pixels, 32 bytes, two bytes a row,
// left half first.
#pragma once

#include "console/text_window.h"

#include <cstddef>
#include <cstdint>

namespace console {

constexpr int NARROW_GLYPH_BYTES = 16;
constexpr int WIDE_GLYPH_BYTES = 32;

constexpr int INITIAL_SETS = 8, INITIAL_COUNT = 19;
constexpr int MEDIAL_SETS = 4, MEDIAL_COUNT = 21;
constexpr int FINAL_SETS = 4, FINAL_COUNT = 27;

// Which glyph set of each jamo a syllable uses. In each part row 0 serves
// syllables without a final consonant, row 1 those with one.
struct SetTable {
    uint8_t initial_set[2][22]; // by medial index
    uint8_t medial_set[2][22];  // by initial index (entries 20, 21 unused)
    uint8_t final_set[2][22];   // by medial index (only row 1 is read)
};
static_assert(sizeof(SetTable) == 132);
static_assert(offsetof(SetTable, medial_set) == 44 && offsetof(SetTable, final_set) == 88);

// The 5-bit Johab codes of each position mapped to jamo indices; 0 is the
// fill (no jamo), 0xFF an invalid code.
struct JamoIndexTables {
    uint8_t initial_index[32];
    uint8_t medial_index[32];
    uint8_t final_index[32];
};
static_assert(sizeof(JamoIndexTables) == 96);
static_assert(offsetof(JamoIndexTables, medial_index) == 32 &&
              offsetof(JamoIndexTables, final_index) == 64);
constexpr uint8_t INVALID_JAMO = 0xFF;

// The font descriptor. Within a glyph area, set s and jamo index j (1-based)
// is the glyph at ((s * count) + (j - 1)) * 32.
struct HangulFont {
    const uint8_t* initial_glyphs; // 8 sets x 19 glyphs
    const uint8_t* medial_glyphs;  // 4 sets x 21 glyphs
    const uint8_t* final_glyphs;   // 4 sets x 27 glyphs
    const SetTable* set_table;
};

extern const SetTable BUILTIN_SET_TABLE;
extern const JamoIndexTables JAMO_INDEX_TABLES;
extern const HangulFont BUILTIN_HANGUL_FONT;

// The jamo indices of a two-byte code (each may be INVALID_JAMO).
struct JamoIndices {
    uint8_t initial, medial, final_;
};
JamoIndices jamo_indices(uint8_t lead, uint8_t trail);

// Starts the graphics mode through start_graphics with the device kind,
// creates the base window over the started screen (making it current), then
// installs both fonts into the current window. The result is that of
// start_graphics; the base window is made only when it succeeded.
int16_t init_console(int16_t (*start_graphics)(int16_t), int16_t device_kind,
                     const HangulFont* hangul_font, const uint8_t* ascii_font);
// Null clears the font and its four copied references.
void set_hangul_font(const HangulFont* font);
void set_ascii_font(const uint8_t* font);

// The 16 glyph bytes to draw for a single-byte code in the window (the
// current window when none is given), or null when there is none.
inline const uint8_t* find_single_glyph(const TextWindow& w, uint8_t code) {
    const uint8_t* font;
    int index;
    if (code >= 0x80) {
        font = w.high_font;
        index = code - 0x80;
    } else if (w.alt_ascii_font && code >= 0x21 && code <= 0x7E) {
        font = w.alt_ascii_font;
        index = code - 0x21;
    } else {
        font = w.ascii_font;
        index = code;
    }
    return font ? font + index * NARROW_GLYPH_BYTES : nullptr;
}
inline const uint8_t* find_single_glyph(uint8_t code) {
    return find_single_glyph(current_window(), code);
}
// Fills the 32-byte buffer with the glyph of a two-byte code in the current
// window and returns 0, or returns -1 when there is no glyph.
int16_t build_double_glyph(uint8_t lead, uint8_t trail, uint8_t* buffer);
int16_t compose_hangul_glyph(uint8_t lead, uint8_t trail, uint8_t* buffer);

} // namespace console
