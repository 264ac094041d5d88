#include "input/johab_syllable.h"

namespace input {

namespace {

// Johab's five-bit values; 1 (initial, final) and 2 (vowel) stand for none.
constexpr uint8_t JOHAB_VOWELS[] = {
    2, 3, 4, 5, 6, 7, 10, 11, 12, 13, 14, 15, 18, 19, 20, 21, 22, 23, 26, 27, 28, 29,
};
static_assert(sizeof(JOHAB_VOWELS) == jamo::I - NO_VOWEL + 1);

unsigned initial_bits(uint8_t c) {
    return is_initial(c) ? c - NO_INITIAL + 1u : 1u;
}
unsigned vowel_bits(uint8_t c) {
    return is_vowel(c) ? JOHAB_VOWELS[c - NO_VOWEL] : 2u;
}

unsigned final_bits(uint8_t c) {
    if (!is_final(c)) return 1;
    // Johab leaves a gap (18) between ㅁ and ㅂ.
    return c <= jamo::FM ? c - NO_FINAL + 1u : c - NO_FINAL + 2u;
}

} // namespace

uint16_t johab_value(const JamoSyllable& s) {
    return static_cast<uint16_t>(0x8000u | initial_bits(s.initial) << 10 |
                                 vowel_bits(s.vowel) << 5 | final_bits(s.final));
}

void johab_code(const JamoSyllable& s, uint8_t* dest) {
    uint16_t code = johab_value(s);
    dest[0] = static_cast<uint8_t>(code >> 8);
    dest[1] = static_cast<uint8_t>(code & 0xFF);
}

bool store_syllable(JamoSyllable& s, uint8_t* text, int pos) {
    if (is_empty(s)) return true;
    bool at_end = text[pos] == 0 || text[pos + 1] == 0;
    johab_code(s, text + pos);
    if (at_end) text[pos + 2] = 0;
    s = EMPTY_SYLLABLE;
    return false;
}

} // namespace input
