// Johab text (KS C 5601-1992 annex 3), the encoding of every text of the
// program in memory and in files. The program's own texts stay readable in the
// source as UTF-8 literals, turned into Johab bytes at compile time by "..."_jo;
// UTF-8 only appears at the edges (transcripts, tools), through the runtime
// converters at the end of this file.
//
// A Hangul code is 16 bits, high byte first: bit 15 set, bits 14-10 the
// initial, 9-5 the medial and 4-0 the final consonant code, each with its own
// "fill" code for an empty position.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/utf8.h"

namespace common {

namespace johab_detail {

constexpr uint16_t INITIAL_FILL = 1;
constexpr uint16_t MEDIAL_FILL = 2;
constexpr uint16_t FINAL_FILL = 1;

// Medial codes of the 21 vowels ㅏ..ㅣ in Unicode order; codes 8, 9, 16, 17,
// 24, 25 are skipped by the encoding.
constexpr uint8_t MEDIAL_CODES[21] = {3,  4,  5,  6,  7,  10, 11, 12, 13, 14, 15,
                                      18, 19, 20, 21, 22, 23, 26, 27, 28, 29};

// The 30 compatibility consonants U+3131..U+314E: initial code (0 when the
// letter never starts a syllable) and final code (0 when it never ends one).
struct ConsonantCodes {
    uint8_t initial;
    uint8_t final;
};
constexpr ConsonantCodes CONSONANT_CODES[30] = {
    {2, 2},   // ㄱ
    {3, 3},   // ㄲ
    {0, 4},   // ㄳ
    {4, 5},   // ㄴ
    {0, 6},   // ㄵ
    {0, 7},   // ㄶ
    {5, 8},   // ㄷ
    {6, 0},   // ㄸ
    {7, 9},   // ㄹ
    {0, 10},  // ㄺ
    {0, 11},  // ㄻ
    {0, 12},  // ㄼ
    {0, 13},  // ㄽ
    {0, 14},  // ㄾ
    {0, 15},  // ㄿ
    {0, 16},  // ㅀ
    {8, 17},  // ㅁ
    {9, 19},  // ㅂ (final code 18 is skipped)
    {10, 0},  // ㅃ
    {0, 20},  // ㅄ
    {11, 21}, // ㅅ
    {12, 22}, // ㅆ
    {13, 23}, // ㅇ
    {14, 24}, // ㅈ
    {15, 0},  // ㅉ
    {16, 25}, // ㅊ
    {17, 26}, // ㅋ
    {18, 27}, // ㅌ
    {19, 28}, // ㅍ
    {20, 29}, // ㅎ
};

constexpr char32_t SYLLABLE_FIRST = 0xAC00, SYLLABLE_LAST = 0xD7A3;
constexpr char32_t CONSONANT_FIRST = 0x3131, CONSONANT_LAST = 0x314E;
constexpr char32_t VOWEL_FIRST = 0x314F, VOWEL_LAST = 0x3163;

constexpr uint16_t pack(unsigned initial, unsigned medial, unsigned final) {
    return static_cast<uint16_t>(0x8000u | (initial << 10) | (medial << 5) | final);
}

} // namespace johab_detail

// The 5-bit codes of the three positions by jamo index: 0 is the fill (no
// jamo), then the jamo in Unicode order, 19 initials, 21 medials, 27 finals.
constexpr unsigned johab_initial_code(unsigned index) {
    return index + 1;
}
constexpr unsigned johab_medial_code(unsigned index) {
    return index == 0 ? johab_detail::MEDIAL_FILL : johab_detail::MEDIAL_CODES[index - 1];
}
constexpr unsigned johab_final_code(unsigned index) { // code 18 is skipped
    return index == 0 ? johab_detail::FINAL_FILL : index <= 16 ? index + 1 : index + 2;
}

// And back: the jamo index of a 5-bit code, -1 for a code the encoding
// leaves unused.
constexpr int johab_initial_index(unsigned code) {
    return code >= 1 && code <= 20 ? static_cast<int>(code) - 1 : -1;
}
constexpr int johab_medial_index(unsigned code) {
    if (code == johab_detail::MEDIAL_FILL) return 0;
    for (int v = 0; v < 21; ++v)
        if (johab_detail::MEDIAL_CODES[v] == code) return v + 1;
    return -1;
}
constexpr int johab_final_index(unsigned code) {
    if (code >= 1 && code <= 17) return static_cast<int>(code) - 1;
    if (code >= 19 && code <= 29) return static_cast<int>(code) - 2;
    return -1;
}

// The Johab code of a modern Hangul syllable U+AC00..U+D7A3, 0 for any other.
constexpr uint16_t johab_of_syllable(char32_t c) {
    using namespace johab_detail;
    if (c < SYLLABLE_FIRST || c > SYLLABLE_LAST) return 0;
    const unsigned s = static_cast<unsigned>(c - SYLLABLE_FIRST);
    return pack(johab_initial_code(s / 588 + 1), johab_medial_code(s % 588 / 28 + 1),
                johab_final_code(s % 28));
}

// The Johab code of a lone compatibility jamo U+3131..U+3163, 0 for any other:
// a consonant sits in the initial position when it can start a syllable and in
// the final position otherwise (ㄳ, ㄵ, ...); a vowel in the medial position.
constexpr uint16_t johab_of_compat_jamo(char32_t c) {
    using namespace johab_detail;
    if (c >= CONSONANT_FIRST && c <= CONSONANT_LAST) {
        const ConsonantCodes k = CONSONANT_CODES[c - CONSONANT_FIRST];
        if (k.initial != 0) return pack(k.initial, MEDIAL_FILL, FINAL_FILL);
        return pack(INITIAL_FILL, MEDIAL_FILL, k.final);
    }
    if (c >= VOWEL_FIRST && c <= VOWEL_LAST)
        return pack(INITIAL_FILL, MEDIAL_CODES[c - VOWEL_FIRST], FINAL_FILL);
    return 0;
}

namespace johab_detail {

// The Johab code of a supported non-ASCII character, 0 when it has none.
constexpr uint16_t johab_of_char(char32_t c) {
    const uint16_t syllable = johab_of_syllable(c);
    return syllable != 0 ? syllable : johab_of_compat_jamo(c);
}

// Johab byte count of a UTF-8 text, or -1 when it holds anything besides
// ASCII, modern syllables and compatibility jamo (or is not UTF-8).
constexpr ptrdiff_t johab_size(std::string_view utf8) {
    ptrdiff_t size = 0;
    for (size_t pos = 0; pos < utf8.size();) {
        const Utf8Char c = next_utf8(utf8, pos);
        if (!c.ok) return -1;
        if (c.code < 0x80) {
            size += 1;
        } else if (johab_of_char(c.code) != 0) {
            size += 2;
        } else {
            return -1;
        }
        pos += c.length;
    }
    return size;
}

// Deliberately not constexpr: reaching it while evaluating "..."_jo stops the
// compilation, and the compiler's message names this function.
void unsupported_character_in_johab_literal();

} // namespace johab_detail

// True when every character of the UTF-8 text can be written in Johab, i.e.
// when "..."_jo accepts it.
constexpr bool is_johab_encodable(std::string_view utf8) {
    return johab_detail::johab_size(utf8) >= 0;
}

// A Johab text made at compile time: the bytes and a terminating zero.
template <size_t N> struct JohabText {
    static_assert(N >= 1, "room for the terminating zero");
    char bytes[N];

    constexpr const char* c_str() const { return bytes; }
    constexpr const char* data() const { return bytes; }
    constexpr size_t size() const { return N - 1; }
    constexpr std::string_view view() const { return {bytes, N - 1}; }
    constexpr operator const char*() const { return bytes; }
};

// A UTF-8 string literal as a template argument of "..."_jo.
template <size_t N> struct FixedUtf8 {
    char chars[N] = {};

    constexpr FixedUtf8(const char (&s)[N]) {
        for (size_t i = 0; i < N; ++i) chars[i] = s[i];
    }
    constexpr FixedUtf8(const char8_t (&s)[N]) {
        for (size_t i = 0; i < N; ++i) chars[i] = static_cast<char>(s[i]);
    }
    constexpr std::string_view view() const { return {chars, N - 1}; }
};

namespace literals {

// "한글"_jo: the Johab bytes of a UTF-8 literal, computed by the compiler; a
// character without a Johab code is a compile error.
template <FixedUtf8 S> consteval auto operator""_jo() {
    constexpr ptrdiff_t size = johab_detail::johab_size(S.view());
    if constexpr (size < 0) {
        johab_detail::unsupported_character_in_johab_literal();
        return JohabText<1>{};
    } else {
        JohabText<static_cast<size_t>(size) + 1> out{};
        const std::string_view text = S.view();
        size_t n = 0;
        for (size_t pos = 0; pos < text.size();) {
            const Utf8Char c = next_utf8(text, pos);
            if (c.code < 0x80) {
                out.bytes[n++] = static_cast<char>(c.code);
            } else {
                const uint16_t code = johab_detail::johab_of_char(c.code);
                out.bytes[n++] = static_cast<char>(code >> 8);
                out.bytes[n++] = static_cast<char>(code & 0xFF);
            }
            pos += c.length;
        }
        return out;
    }
}

} // namespace literals

// UTF-8 to Johab at run time; a character without a Johab code, and each
// ill-formed UTF-8 sequence, becomes '?'.
std::string utf8_to_johab(std::string_view utf8);

// Johab to UTF-8 for transcripts and tools. A byte below 0x80 is itself; a
// lead byte and its trail byte decode to a syllable, to a compatibility jamo
// when the code holds one jamo and fills, or to U+3164 for the all-fill code
// 0x8441. Any other pair, and a lone lead byte at the end, becomes U+FFFD.
// Reads no further than `length` bytes.
std::string johab_to_utf8(const char* bytes, size_t length);
std::string johab_to_utf8(const char* zero_terminated);

} // namespace common
