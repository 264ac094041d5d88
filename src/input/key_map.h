// The 2-beolsik keyboard map and the keys that switch between Hangul and
// English input.
#pragma once

#include <cstdint>

namespace input {

// The jamo of a letter key (its case taken from the Shift keys alone, not
// Caps Lock), or the key itself for every other key.
int16_t map_key(int16_t key);
// The same with the Shift state given (the author tools type words with it).
int16_t map_letter_key(int16_t key, bool shifted);

// Whether a BIOS key code with the given shift state switches the input mode.
bool is_toggle_key(int16_t code, int16_t shift);

} // namespace input
