// Jamo codes of the syllable being typed, in the standard jamo order:
// initial consonants 0x81-0x93, vowels 0xA1-0xB5, final consonants
// 0xC1-0xDB, with 0x80, 0xA0 and 0xC0 for "none".
#pragma once

#include <cstddef>
#include <cstdint>

namespace input {

constexpr uint8_t NO_INITIAL = 0x80;
constexpr uint8_t NO_VOWEL = 0xA0;
constexpr uint8_t NO_FINAL = 0xC0;

namespace jamo {
// Initial consonants.
constexpr uint8_t G = 0x81, GG = 0x82, N = 0x83, D = 0x84, DD = 0x85, R = 0x86, M = 0x87, B = 0x88,
                  BB = 0x89, S = 0x8A, SS = 0x8B, NG = 0x8C, J = 0x8D, JJ = 0x8E, C = 0x8F,
                  K = 0x90, T = 0x91, P = 0x92, H = 0x93;
// Vowels.
constexpr uint8_t A = 0xA1, AE = 0xA2, YA = 0xA3, YAE = 0xA4, EO = 0xA5, E = 0xA6, YEO = 0xA7,
                  YE = 0xA8, O = 0xA9, WA = 0xAA, WAE = 0xAB, OE = 0xAC, YO = 0xAD, U = 0xAE,
                  WEO = 0xAF, WE = 0xB0, WI = 0xB1, YU = 0xB2, EU = 0xB3, UI = 0xB4, I = 0xB5;
// Final consonants.
constexpr uint8_t FG = 0xC1, FGG = 0xC2, FGS = 0xC3, FN = 0xC4, FNJ = 0xC5, FNH = 0xC6, FD = 0xC7,
                  FR = 0xC8, FRG = 0xC9, FRM = 0xCA, FRB = 0xCB, FRS = 0xCC, FRT = 0xCD, FRP = 0xCE,
                  FRH = 0xCF, FM = 0xD0, FB = 0xD1, FBS = 0xD2, FS = 0xD3, FSS = 0xD4, FNG = 0xD5,
                  FJ = 0xD6, FC = 0xD7, FK = 0xD8, FT = 0xD9, FP = 0xDA, FH = 0xDB;
} // namespace jamo

constexpr bool is_initial(uint8_t c) {
    return c >= jamo::G && c <= jamo::H;
}
constexpr bool is_vowel(uint8_t c) {
    return c >= jamo::A && c <= jamo::I;
}
constexpr bool is_final(uint8_t c) {
    return c >= jamo::FG && c <= jamo::FH;
}

// The three jamo of one syllable; any part may be missing.
struct JamoSyllable {
    uint8_t initial = NO_INITIAL;
    uint8_t vowel = NO_VOWEL;
    uint8_t final = NO_FINAL;

    friend bool operator==(const JamoSyllable&, const JamoSyllable&) = default;
};
static_assert(sizeof(JamoSyllable) == 3);
static_assert(offsetof(JamoSyllable, initial) == 0 && offsetof(JamoSyllable, vowel) == 1 &&
              offsetof(JamoSyllable, final) == 2);

constexpr JamoSyllable EMPTY_SYLLABLE{};

constexpr bool is_empty(const JamoSyllable& s) {
    return s == EMPTY_SYLLABLE;
}
constexpr bool has_initial(const JamoSyllable& s) {
    return s.initial != NO_INITIAL;
}
constexpr bool has_vowel(const JamoSyllable& s) {
    return s.vowel != NO_VOWEL;
}
constexpr bool has_final(const JamoSyllable& s) {
    return s.final != NO_FINAL;
}

} // namespace input
