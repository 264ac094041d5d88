// Byte-level editing of one line of Johab text held in a field of
// field_len bytes (the buffer holds field_len + 1). A byte of 0x80 or above
// starts a two-byte character.
#pragma once

#include <cstdint>

namespace input {

int text_length(const uint8_t* text);

// Whether a two-byte character starts at i, walking the text from its start.
bool is_lead_at(const uint8_t* text, int i);
// Removes the character at i; the freed bytes at the end become 0.
void delete_char_at(uint8_t* text, int i);
// Make room at i for one or two bytes; a full field first loses its last
// character (a two-byte character whole).
void insert_blank(uint8_t* text, int field_len, int i);
void insert_two_blanks(uint8_t* text, int field_len, int i);

// Cursor moves by characters; index stays within the field.
void move_left(const uint8_t* text, int16_t& index);
bool move_right(const uint8_t* text, int field_len, int16_t& index);

} // namespace input
