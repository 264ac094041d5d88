// The edit password (0-9999, 0 = none) is never stored as such: it is mixed
// into 30 random words, one of which carries it.
#pragma once

#include <cstdint>

#include "data/definition_area.h"

namespace data {

constexpr int16_t PASSWORD_CONSTANT = 3517;
constexpr int PASSWORD_CARRIER_WORD = 13;

// Draws fresh words on every call, so the words change even when the
// password does not.
void mix_password(PasswordWords& words, int16_t password);
int16_t unmix_password(const PasswordWords& words);

// The same on the global definitions.
void set_edit_password(int16_t password);
int16_t get_edit_password();

} // namespace data
