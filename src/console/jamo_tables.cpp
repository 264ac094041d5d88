// The Johab jamo index tables, the glyph-set table and the built-in Hangul font.
#include "common/johab.h"
#include "console/font_data.h"
#include "console/glyphs.h"

namespace console {

namespace {

constexpr uint8_t X = INVALID_JAMO;

// Built from the encoding's own code lists, so the font and the text
// converters cannot disagree.
constexpr JamoIndexTables index_tables() {
    JamoIndexTables t{};
    auto index = [](int i) { return i < 0 ? INVALID_JAMO : static_cast<uint8_t>(i); };
    for (unsigned code = 0; code < 32; ++code) {
        t.initial_index[code] = index(common::johab_initial_index(code));
        t.medial_index[code] = index(common::johab_medial_index(code));
        t.final_index[code] = index(common::johab_final_index(code));
    }
    return t;
}

} // namespace

const JamoIndexTables JAMO_INDEX_TABLES = index_tables();

// Columns by medial index: none, a ae ya yae eo e yeo ye, o, wa wae oe, yo,
// u, wo we wi, yu, eu, ui, i. Columns by initial index: none, g, kk .. ch, k,
// t p h.
const SetTable BUILTIN_SET_TABLE{
    {{1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 3, 3, 3, 1, 2, 4, 4, 4, 2, 1, 3, 0},
     {6, 5, 5, 5, 5, 5, 5, 5, 5, 6, 7, 7, 7, 6, 6, 7, 7, 7, 6, 6, 7, 5}},
    {{1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 1, 1, 1, X, X},
     {3, 2, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 2, 3, 3, 3, X, X}},
    // Final sets by the vowel's shape: 0 under a ya wa, 1 under eo yeo wo wi
    // oe ui i, 2 under the double stems ae yae e ye wae we, 3 under a
    // horizontal vowel or none. This table is the program's composition rule,
    // fixed as every GLIMMORE screen has shown it: the font is drawn for it,
    // never the table moved to suit a font.
    {{3, 0, 2, 0, 2, 1, 2, 1, 2, 3, 0, 2, 1, 3, 3, 1, 2, 1, 3, 3, 1, 1},
     {3, 0, 2, 0, 2, 1, 2, 1, 2, 3, 0, 2, 1, 3, 3, 1, 2, 1, 3, 3, 1, 1}},
};

const HangulFont BUILTIN_HANGUL_FONT{BUILTIN_INITIAL_GLYPHS, BUILTIN_MEDIAL_GLYPHS,
                                     BUILTIN_FINAL_GLYPHS, &BUILTIN_SET_TABLE};

} // namespace console
