#include "common/johab.h"

#include <gtest/gtest.h>

// The system's JOHAB converter is the reference where there is one (glibc's;
// Windows has none).
#if __has_include(<iconv.h>)
#include <iconv.h>
#define HAVE_ICONV 1
#endif

#include <array>
#include <optional>
#include <string>

using namespace common::literals;
using common::johab_of_compat_jamo;
using common::johab_of_syllable;

namespace {

// --- Literals, checked by the compiler ---------------------------------------

static constexpr auto HELLO = "안녕"_jo;
static_assert(HELLO.size() == 4 && sizeof(HELLO) == 5 && HELLO.c_str()[4] == 0);
constexpr const char* HELLO_PTR = HELLO;
static_assert(HELLO_PTR == HELLO.data());

static_assert("한"_jo.view() == "\xD0\x65");
static_assert("글"_jo.view() == "\x8B\x69");
static_assert("괘"_jo.view() == "\x89\xE1");
static_assert("가힣"_jo.view() == "\x88\x61\xD3\xBD");
static_assert(u8"한글"_jo.view() == "\xD0\x65\x8B\x69");
static_assert("HP: 10/20 ~!"_jo.view() == "HP: 10/20 ~!");
static_assert(""_jo.size() == 0);
static_assert("A한 ㄱㅏㄳ."_jo.view() == "A\xD0\x65 \x88\x41\x84\x61\x84\x44.");

static_assert(johab_of_syllable(0xABFF) == 0 && johab_of_syllable(0xD7A4) == 0);
static_assert(johab_of_compat_jamo(0x3130) == 0 && johab_of_compat_jamo(0x3164) == 0);
static_assert(johab_of_syllable(0x3131) == 0 && johab_of_compat_jamo(0xAC00) == 0);

// What "..."_jo refuses to compile: other scripts, the Hangul filler,
// conjoining jamo, archaic jamo, the first code past 힣, and broken UTF-8.
static_assert(common::is_johab_encodable("ASCII 한글 ㄱㅣ"));
static_assert(!common::is_johab_encodable("é"));
static_assert(!common::is_johab_encodable("\u3164"));
static_assert(!common::is_johab_encodable("\u1100"));
static_assert(!common::is_johab_encodable("\u3165"));
static_assert(!common::is_johab_encodable("\uD7A4"));
static_assert(!common::is_johab_encodable("漢"));
static_assert(!common::is_johab_encodable("\xED\x95"));         // cut short
static_assert(!common::is_johab_encodable("\xC0\x80"));         // overlong
static_assert(!common::is_johab_encodable("\xED\xA0\x80"));     // surrogate
static_assert(!common::is_johab_encodable("\xF4\x90\x80\x80")); // past U+10FFFF

#ifdef HAVE_ICONV
// --- glibc's JOHAB converter as the reference --------------------------------

class Iconv {
  public:
    Iconv(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
    ~Iconv() {
        if (ok()) iconv_close(cd_);
    }
    Iconv(const Iconv&) = delete;
    Iconv& operator=(const Iconv&) = delete;
    bool ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

    // The whole input converted, or nothing when iconv refuses any of it.
    std::optional<std::string> operator()(const std::string& in) {
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        std::string out(in.size() * 4 + 4, '\0');
        char* src = const_cast<char*>(in.data());
        char* dst = out.data();
        size_t src_left = in.size(), dst_left = out.size();
        if (iconv(cd_, &src, &src_left, &dst, &dst_left) == static_cast<size_t>(-1))
            return std::nullopt;
        out.resize(out.size() - dst_left);
        return out;
    }

  private:
    iconv_t cd_;
};

std::string utf8_of(char32_t c) {
    std::string s;
    if (c < 0x800) {
        s += static_cast<char>(0xC0 | (c >> 6));
    } else {
        s += static_cast<char>(0xE0 | (c >> 12));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    }
    s += static_cast<char>(0x80 | (c & 0x3F));
    return s;
}

// Every encodable non-ASCII character: the syllables, then the jamo.
constexpr size_t SYLLABLES = 11172, JAMO = 0x3163 - 0x3131 + 1;
constexpr char32_t hangul_char(size_t k) {
    return k < SYLLABLES ? static_cast<char32_t>(0xAC00 + k)
                         : static_cast<char32_t>(0x3131 + (k - SYLLABLES));
}

// The codes as the compiler computes them.
constexpr auto COMPILED_CODES = [] {
    std::array<uint16_t, SYLLABLES + JAMO> codes{};
    for (size_t k = 0; k < codes.size(); ++k) {
        const char32_t c = hangul_char(k);
        codes[k] = k < SYLLABLES ? johab_of_syllable(c) : johab_of_compat_jamo(c);
    }
    return codes;
}();

TEST(Johab, EveryHangulCharacterEncodesAndDecodesAsIconvDoes) {
    Iconv to_johab("JOHAB", "UTF-8");
    ASSERT_TRUE(to_johab.ok());
    std::string all_utf8;
    for (size_t k = 0; k < COMPILED_CODES.size(); ++k) {
        const char32_t c = hangul_char(k);
        const std::string utf8 = utf8_of(c);
        const std::optional<std::string> expected = to_johab(utf8);
        ASSERT_TRUE(expected && expected->size() == 2) << std::hex << "U+" << uint32_t{c};
        const uint16_t code =
            static_cast<uint16_t>(static_cast<unsigned char>((*expected)[0]) << 8 |
                                  static_cast<unsigned char>((*expected)[1]));
        EXPECT_EQ(COMPILED_CODES[k], code) << std::hex << "U+" << uint32_t{c};
        EXPECT_EQ(common::utf8_to_johab(utf8), *expected) << std::hex << "U+" << uint32_t{c};
        EXPECT_EQ(common::johab_to_utf8(expected->data(), 2), utf8)
            << std::hex << "U+" << uint32_t{c};
        all_utf8 += utf8;
    }
    // The same as one text, through the zero-terminated decoder.
    const std::string all_johab = common::utf8_to_johab(all_utf8);
    EXPECT_EQ(to_johab(all_utf8), all_johab);
    EXPECT_EQ(common::johab_to_utf8(all_johab.c_str()), all_utf8);
}

// Every two-byte code with a Hangul lead byte decodes as iconv decodes it,
// except the all-fill code, which iconv refuses and the program shows as the
// Hangul filler.
TEST(Johab, EveryHangulLeadCodeDecodesAsIconvDoes) {
    Iconv to_utf8("UTF-8", "JOHAB");
    ASSERT_TRUE(to_utf8.ok());
    for (unsigned lead = 0x84; lead <= 0xD3; ++lead) {
        for (unsigned trail = 0; trail <= 0xFF; ++trail) {
            const std::string pair{static_cast<char>(lead), static_cast<char>(trail)};
            std::string expected = to_utf8(pair).value_or("\uFFFD");
            if (lead == 0x84 && trail == 0x41) expected = "\u3164";
            EXPECT_EQ(common::johab_to_utf8(pair.data(), 2), expected)
                << std::hex << lead << ' ' << trail;
        }
    }
}
#endif

// --- The decoder's edges -------------------------------------------------------

TEST(Johab, DecoderHandlesFillsInvalidCodesAndCutText) {
    struct Case {
        std::string bytes;
        size_t length;
        std::string utf8;
    };
    const Case cases[] = {
        {"\x84\x41", 2, "\u3164"},           // all fill
        {"\x88\x41", 2, "ㄱ"},               // initial alone
        {"\x84\x61", 2, "ㅏ"},               // vowel alone
        {"\x84\x54", 2, "ㅄ"},               // final-only consonant alone
        {"\x84\x42", 2, "\uFFFD"},           // ㄱ written as a final alone
        {"\x88\x42", 2, "\uFFFD"},           // initial and final, no vowel
        {"\x88\x72", 2, "\uFFFD"},           // final code 18
        {"\x89\x01", 2, "\uFFFD"},           // medial code 8
        {"\x80\x41", 2, "\uFFFD"},           // lead byte below the Hangul range
        {"\xD9\xA1", 2, "\uFFFD"},           // symbol area
        {"A\xD0", 2, "A\uFFFD"},             // lone lead byte at the end
        {"\xD0\x65\xD0\x65", 3, "한\uFFFD"}, // length cuts the second code
        {"\xD0\x65 \x8B\x69!", 6, "한 글!"}, // mixed text
        {std::string("a\0b", 3), 3, std::string("a\0b", 3)},
    };
    for (const Case& c : cases) {
        // An exact-size copy, so reading past the length reads past the buffer.
        const std::string exact = c.bytes.substr(0, c.length);
        EXPECT_EQ(common::johab_to_utf8(exact.data(), c.length), c.utf8) << c.utf8;
    }
    EXPECT_EQ(common::johab_to_utf8("\xD0\x65\xD0"), "한\uFFFD");
    EXPECT_EQ(common::johab_to_utf8(""), "");
}

TEST(Johab, EncoderReplacesWhatJohabCannotHold) {
    struct Case {
        std::string utf8;
        std::string johab;
    };
    const Case cases[] = {
        {"A😀B", "A?B"},
        {"é한", "?\xD0\x65"},
        {"\u3164\u1100", "??"}, // filler, conjoining jamo
        {"\xFF\x80Z", "??Z"},   // stray bytes, one mark each
        {"\xED\x95"
         "A",
         "?A"},                // a cut sequence does not eat the next character
        {"\xED\xA0\x80", "?"}, // surrogate
        {"\xE1\x84", "?"},     // cut at the end
        {std::string("\0", 1), std::string("\0", 1)},
    };
    for (const Case& c : cases) EXPECT_EQ(common::utf8_to_johab(c.utf8), c.johab) << c.utf8;
}

} // namespace
