#include "input/johab_syllable.h"

#include "common/johab.h"

namespace input {

namespace {

// The jamo codes count from their position's "none" in Unicode order, as
// the Johab jamo indices do; a position without a jamo gets the fill code.
unsigned initial_bits(uint8_t c) {
    return common::johab_initial_code(is_initial(c) ? c - NO_INITIAL : 0u);
}
unsigned vowel_bits(uint8_t c) {
    return common::johab_medial_code(is_vowel(c) ? c - NO_VOWEL : 0u);
}
unsigned final_bits(uint8_t c) {
    return common::johab_final_code(is_final(c) ? c - NO_FINAL : 0u);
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
