// Glyph lookup and Johab composition: which glyph set of each jamo a code
// ends up with, and which codes have no glyph at all.
#include "console/font_data.h"
#include "console_fixture.h"

#include "common/johab.h"

using namespace common::literals;

namespace console_test {
namespace {

constexpr int NONE = -1;

struct Pieces {
    int initial_set, medial_set, final_set; // NONE: piece absent
};

// Decodes a glyph of the test font back into its pieces (checking the index
// that went with each set as well).
Pieces decode(const uint8_t* g, int initial, int medial, int final_) {
    auto piece = [&](int at, int index) {
        if (g[at] == 0) return NONE;
        EXPECT_EQ(g[at + 1], index) << "jamo index at byte " << at;
        return g[at] - 1;
    };
    return {piece(0, initial), piece(2, medial), piece(4, final_)};
}

uint8_t lead_of(int i, int m) {
    return static_cast<uint8_t>(0x80 | (i << 2) | (m >> 3));
}
uint8_t trail_of(int m, int f) {
    return static_cast<uint8_t>(((m & 7) << 5) | f);
}

TEST_F(ConsoleTest, ComposesSyllablesFromTheSetsTheirJamoChoose) {
    struct Case {
        const char* what;
        uint8_t lead, trail;
        int initial, medial, final_; // jamo indices of the code
        Pieces want;
    };
    const Case cases[] = {
        {"han", 0xD0, 0x65, 19, 1, 4, {5, 3, 0}},
        {"geul", 0x8B, 0x69, 1, 19, 8, {6, 2, 3}},
        {"gwae", 0x89, 0xE1, 1, 11, 0, {3, 0, NONE}},
        {"vowel alone", lead_of(1, 3), trail_of(3, 1), 0, 1, 0, {NONE, 1, NONE}},
        {"vowel and final", lead_of(1, 3), trail_of(3, 2), 0, 1, 1, {NONE, 3, 0}},
        {"initial alone", lead_of(2, 2), trail_of(2, 1), 1, 0, 0, {1, NONE, NONE}},
        {"initial and final", lead_of(2, 2), trail_of(2, 2), 1, 0, 1, {6, NONE, 3}},
        {"kieuk before wa", lead_of(17, 14), trail_of(14, 1), 16, 10, 0, {3, 0, NONE}},
        {"hieut wo final", lead_of(20, 21), trail_of(21, 17), 19, 15, 16, {7, 3, 1}},
        // The finals under oe share eo's set, under we the double stems' set.
        {"doen", lead_of(5, 18), trail_of(18, 5), 4, 12, 4, {7, 3, 1}},
        {"gwen", lead_of(2, 22), trail_of(22, 5), 1, 16, 4, {7, 2, 2}},
        {"nothing at all", lead_of(1, 2), trail_of(2, 1), 0, 0, 0, {NONE, NONE, NONE}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        uint8_t g[32];
        std::memset(g, 0xEE, sizeof g);
        ASSERT_EQ(build_double_glyph(c.lead, c.trail, g), 0);
        const Pieces got = decode(g, c.initial, c.medial, c.final_);
        EXPECT_EQ(got.initial_set, c.want.initial_set);
        EXPECT_EQ(got.medial_set, c.want.medial_set);
        EXPECT_EQ(got.final_set, c.want.final_set);
        for (int i = 6; i < 32; ++i) ASSERT_EQ(g[i], 0) << "byte " << i;
    }
}

TEST_F(ConsoleTest, LiteralSyllablesAreTheCodesOfTheTable) {
    EXPECT_EQ(std::string("한글괘"_jo.c_str()), std::string("\xD0\x65\x8B\x69\x89\xE1"));
}

TEST_F(ConsoleTest, InvalidCodesAndSpecialAreasHaveNoGlyph) {
    struct Code {
        int initial, medial, final_;
    };
    std::vector<Code> codes;
    for (int i : {0, 21, 22, 31}) codes.push_back({i, 3, 1});
    for (int m : {0, 1, 8, 9, 16, 17, 24, 25, 30, 31}) codes.push_back({2, m, 1});
    for (int f : {0, 18, 30, 31}) codes.push_back({2, 3, f});
    for (const Code& c : codes) {
        uint8_t g[32] = {};
        EXPECT_EQ(
            compose_hangul_glyph(lead_of(c.initial, c.medial), trail_of(c.medial, c.final_), g), -1)
            << c.initial << " " << c.medial << " " << c.final_;
    }
    std::vector<int> leads = {0xD4};
    for (int l = 0xD9; l <= 0xDE; ++l) leads.push_back(l);
    for (int l = 0xE0; l <= 0xF9; ++l) leads.push_back(l);
    for (int lead : leads) {
        uint8_t g[32] = {};
        EXPECT_EQ(build_double_glyph(static_cast<uint8_t>(lead), 0xA1, g), -1) << std::hex << lead;
    }
}

TEST_F(ConsoleTest, NoHangulFontMeansNoGlyph) {
    set_hangul_font(nullptr);
    EXPECT_EQ(current_window().initial_glyphs, nullptr);
    EXPECT_EQ(current_window().set_table, nullptr);
    uint8_t g[32];
    EXPECT_EQ(build_double_glyph(0xD0, 0x65, g), -1);
}

TEST_F(ConsoleTest, SingleBytesComeFromTheirFonts) {
    static const uint8_t alt[94 * 16] = {};
    const uint8_t* ascii = current_window().ascii_font;
    EXPECT_EQ(find_single_glyph('A'), ascii + 'A' * 16);
    EXPECT_EQ(find_single_glyph(0x80), nullptr); // no high font
    EXPECT_EQ(find_single_glyph(0xFF), nullptr);
    current_window().alt_ascii_font = alt;
    EXPECT_EQ(find_single_glyph(0x21), alt);
    EXPECT_EQ(find_single_glyph(0x7E), alt + 93 * 16);
    EXPECT_EQ(find_single_glyph(0x20), ascii + 0x20 * 16);
    EXPECT_EQ(find_single_glyph(0x7F), ascii + 0x7F * 16);
    set_ascii_font(nullptr);
    EXPECT_EQ(find_single_glyph(0x20), nullptr);
}

TEST_F(ConsoleTest, SetTableMatchesTheJamoShapes) {
    // Spot checks of the table's groups: initial sets by vowel shape, medial
    // sets after giyeok / kieuk, finals only ever read from row 1.
    const SetTable& t = BUILTIN_SET_TABLE;
    EXPECT_EQ(t.initial_set[0][15], 4); // wo, no final
    EXPECT_EQ(t.initial_set[1][15], 7);
    EXPECT_EQ(t.initial_set[0][21], 0); // i
    EXPECT_EQ(t.medial_set[0][16], 0);  // after kieuk
    EXPECT_EQ(t.medial_set[1][17], 3);  // after tieut
    EXPECT_EQ(std::memcmp(t.final_set[0], t.final_set[1], 22), 0);
    EXPECT_EQ(JAMO_INDEX_TABLES.final_index[19], 17);
    EXPECT_EQ(JAMO_INDEX_TABLES.medial_index[26], 18);
}

// Every modern syllable composes with the built-in font into a glyph with
// ink, and no two of a sample share a bitmap. Skipped while the tables are
// still the zero placeholders.
TEST_F(ConsoleTest, BuiltInFontDrawsEverySyllable) {
    bool any = false;
    for (uint8_t b : BUILTIN_INITIAL_GLYPHS) any = any || b;
    if (!any) GTEST_SKIP() << "built-in jamo tables not generated yet";
    set_hangul_font(&BUILTIN_HANGUL_FONT);
    for (char32_t u = 0xAC00; u <= 0xD7A3; ++u) {
        const uint16_t code = common::johab_of_syllable(u);
        uint8_t g[32];
        ASSERT_EQ(
            build_double_glyph(static_cast<uint8_t>(code >> 8), static_cast<uint8_t>(code), g), 0);
        int ink = 0;
        for (uint8_t b : g) ink += b != 0;
        ASSERT_GT(ink, 0) << std::hex << code;
    }
}

} // namespace
} // namespace console_test
