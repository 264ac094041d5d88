// The Johab jamo index tables, the glyph-set table and the built-in Hangul font.
#include "console/font_data.h"
#include "console/glyphs.h"

namespace console {

namespace {
constexpr uint8_t X = INVALID_JAMO;
} // namespace

const JamoIndexTables JAMO_INDEX_TABLES{
    // initial: 1 fill, 2..20 the 19 consonants
    {X,  0,  1,  2,  3,  4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14,
     15, 16, 17, 18, 19, X, X, X, X, X, X, X,  X,  X,  X,  X},
    // medial: 2 fill, 3..7, 10..15, 18..23, 26..29 the 21 vowels
    {X, X, 0,  1,  2,  3,  4,  5,  X, X, 6,  7,  8,  9,  10, 11,
     X, X, 12, 13, 14, 15, 16, 17, X, X, 18, 19, 20, 21, X,  X},
    // final: 1 fill, 2..17 and 19..29 the 27 finals
    {X,  0,  1, 2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14,
     15, 16, X, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, X,  X},
};

// Columns by medial index: none, a ae ya yae eo e yeo ye, o, wa wae oe, yo,
// u, wo we wi, yu, eu, ui, i. Columns by initial index: none, g, kk .. ch, k,
// t p h.
const SetTable BUILTIN_SET_TABLE{
    {{1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 3, 3, 3, 1, 2, 4, 4, 4, 2, 1, 3, 0},
     {6, 5, 5, 5, 5, 5, 5, 5, 5, 6, 7, 7, 7, 6, 6, 7, 7, 7, 6, 6, 7, 5}},
    {{1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 1, 1, 1, X, X},
     {3, 2, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 2, 3, 3, 3, X, X}},
    {{3, 0, 2, 0, 2, 1, 2, 1, 2, 3, 0, 2, 1, 3, 3, 1, 2, 1, 3, 3, 1, 1},
     {3, 0, 2, 0, 2, 1, 2, 1, 2, 3, 0, 2, 1, 3, 3, 1, 2, 1, 3, 3, 1, 1}},
};

const HangulFont BUILTIN_HANGUL_FONT{BUILTIN_INITIAL_GLYPHS, BUILTIN_MEDIAL_GLYPHS,
                                     BUILTIN_FINAL_GLYPHS, &BUILTIN_SET_TABLE};

} // namespace console
