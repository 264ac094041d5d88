// The Johab code of every typed syllable and lone jamo, against glibc's
// JOHAB converter.
#include <gtest/gtest.h>

// Windows has no JOHAB converter to test against.
#if __has_include(<iconv.h>)
#include <iconv.h>
// Guards the converter helpers and the two comparison tests; the store_syllable test is built
// either way.
#define HAVE_ICONV 1
#endif

#include <string>
#include <vector>

#include "input/jamo.h"
#include "input/johab_syllable.h"

namespace {

using input::JamoSyllable;

#ifdef HAVE_ICONV
// Writes the three-byte UTF-8 form, which is right only for U+0800 to U+FFFF. Both ranges used
// here lie inside it; U+AC00 becomes EA B0 80.
void append_utf8(std::string& s, char32_t c) {
    s += static_cast<char>(0xE0 | (c >> 12));
    s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (c & 0x3F));
}

// The JOHAB bytes of the characters, two per character.
std::vector<uint8_t> iconv_johab(const std::vector<char32_t>& chars) {
    std::string utf8;
    for (char32_t c : chars) append_utf8(utf8, c);
    iconv_t cd = iconv_open("JOHAB", "UTF-8");
    EXPECT_NE(cd, reinterpret_cast<iconv_t>(-1));
    // The buffer has exactly two bytes per character, so nothing left over on either side shows
    // that the whole text was converted at the expected size.
    std::vector<uint8_t> out(chars.size() * 2);
    // iconv moves these pointers and lowers the counts as it goes, so it gets copies and not the
    // buffers themselves.
    char* in = utf8.data();
    size_t in_left = utf8.size();
    char* o = reinterpret_cast<char*>(out.data());
    size_t out_left = out.size();
    EXPECT_NE(iconv(cd, &in, &in_left, &o, &out_left), static_cast<size_t>(-1));
    EXPECT_EQ(in_left, 0u);
    EXPECT_EQ(out_left, 0u);
    iconv_close(cd);
    return out;
}

// The two lists run in parallel: chars[i] is the Unicode form of syllables[i]. Returns void
// because ASSERT_EQ needs that.
void expect_codes(const std::vector<JamoSyllable>& syllables, const std::vector<char32_t>& chars,
                  const char* what) {
    std::vector<uint8_t> expected = iconv_johab(chars);
    ASSERT_EQ(expected.size(), syllables.size() * 2);
    int wrong = 0;
    // Stops after five mismatches so that one systematic error does not flood the log.
    for (size_t i = 0; i < syllables.size() && wrong < 5; ++i) {
        uint8_t got[2];
        input::johab_code(syllables[i], got);
        if (got[0] != expected[2 * i] || got[1] != expected[2 * i + 1]) {
            ++wrong;
            ADD_FAILURE() << what << " U+" << std::hex << static_cast<unsigned>(chars[i])
                          << ": got " << int{got[0]} << " " << int{got[1]} << ", iconv "
                          << int{expected[2 * i]} << " " << int{expected[2 * i + 1]};
        }
    }
}

TEST(JohabCode, EveryModernSyllableMatchesIconv) {
    std::vector<JamoSyllable> syllables;
    std::vector<char32_t> chars;
    for (int i = 0; i < 19; ++i)
        for (int v = 0; v < 21; ++v)
            for (int f = 0; f < 28; ++f) {
                syllables.push_back({static_cast<uint8_t>(input::jamo::G + i),
                                     static_cast<uint8_t>(input::jamo::A + v),
                                     static_cast<uint8_t>(input::NO_FINAL + f)});
                // Unicode orders syllables by initial, vowel and final, with final 0 meaning none.
                // The last one, i = 18, v = 20, f = 27, gives 398 * 28 + 27 = 11171, which is
                // U+D7A3.
                chars.push_back(static_cast<char32_t>(0xAC00 + (i * 21 + v) * 28 + f));
            }
    ASSERT_EQ(syllables.size(), 11172u);
    expect_codes(syllables, chars, "syllable");
}

TEST(JohabCode, LoneJamoMatchIconv) {
    // Compatibility jamo of the initials ㄱ..ㅎ, in jamo order.
    const char32_t initials[19] = {0x3131, 0x3132, 0x3134, 0x3137, 0x3138, 0x3139, 0x3141,
                                   0x3142, 0x3143, 0x3145, 0x3146, 0x3147, 0x3148, 0x3149,
                                   0x314A, 0x314B, 0x314C, 0x314D, 0x314E};
    std::vector<JamoSyllable> syllables;
    std::vector<char32_t> chars;
    // The initials need a table because their code points have gaps, such as U+3133 between the
    // second and third.
    for (int i = 0; i < 19; ++i) {
        syllables.push_back(
            {static_cast<uint8_t>(input::jamo::G + i), input::NO_VOWEL, input::NO_FINAL});
        chars.push_back(initials[i]);
    }
    // The vowels are contiguous from U+314F to U+3163, so an offset is enough.
    for (int v = 0; v < 21; ++v) {
        syllables.push_back(
            {input::NO_INITIAL, static_cast<uint8_t>(input::jamo::A + v), input::NO_FINAL});
        chars.push_back(static_cast<char32_t>(0x314F + v));
    }
    expect_codes(syllables, chars, "jamo");
}
#endif

// A syllable overwrites two bytes at pos, and a new terminator is needed only when they reach the
// old one. In "abc" at 2 they replace 'c' and the terminator, so one goes in at 4; in "abcde" at 1
// they replace 'b' and 'c', and "de" must survive.
TEST(JohabCode, StoringEndsTheTextOnlyAtItsEnd) {
    struct Case {
        const char* what;
        std::string text;
        int pos;
        std::string expected;
    };
    const JamoSyllable ga{input::jamo::G, input::jamo::A, input::NO_FINAL}; // 0x88 0x61
    const Case cases[] = {
        {"at the end", "ab", 2, "ab\x88\x61"},
        {"next to the end", "abc", 2, "ab\x88\x61"},
        {"inside", "abcde", 1,
         "a\x88\x61"
         "de"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        char buf[16] = {};
        c.text.copy(buf, c.text.size());
        // Keeps the single terminator after the text; if the store overwrote it without adding
        // another, the z bytes would show up in the result.
        std::fill(buf + c.text.size() + 1, buf + sizeof buf, 'z'); // past the end: not text
        JamoSyllable s = ga;
        EXPECT_FALSE(input::store_syllable(s, reinterpret_cast<uint8_t*>(buf), c.pos));
        EXPECT_EQ(std::string(buf), c.expected);
        EXPECT_EQ(s, input::EMPTY_SYLLABLE);
    }
    char buf[4] = "ab";
    JamoSyllable empty;
    // An empty syllable returns true and leaves the text untouched, while a stored one returns
    // false and is reset to empty.
    EXPECT_TRUE(input::store_syllable(empty, reinterpret_cast<uint8_t*>(buf), 0));
    EXPECT_EQ(std::string(buf), "ab");
}

} // namespace
