// A typed syllable as its two-byte Johab code (high byte first).
#pragma once

#include <cstdint>

#include "input/jamo.h"

namespace input {

uint16_t johab_value(const JamoSyllable& s);
void johab_code(const JamoSyllable& s, uint8_t* dest); // writes 2 bytes

// Writes the Johab bytes of s at text[pos], ends the text after them when
// pos was at or next to its end, and empties s. Returns true, writing
// nothing, when s was already empty.
bool store_syllable(JamoSyllable& s, uint8_t* text, int pos);

} // namespace input
