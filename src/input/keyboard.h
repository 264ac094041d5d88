// The two key readers. The console reader (menus, screens, widgets) gives
// console key codes; the BIOS reader (Hangul input, line editor, input
// cursor) gives BIOS key codes and the shift state that went with the key.
#pragma once

#include <cstdint>

namespace input {

// Console key reader.
int16_t key_pending();          // 1 when a key is waiting
int16_t read_key(int16_t wait); // 0 when wait is 0 and no key is waiting
void flush_keys();
// Waits for a key and takes one byte of it, as the console's getch does: an
// extended key gives 0 here and leaves its scan code to the next read.
int16_t read_key_byte();

// BIOS key reader.
// command 0: the next key word, waiting for it; 1: the waiting key word
// without removing it (0: none, -1: the word is 0); 2: the shift state.
int16_t bios_key(int16_t command);
int16_t read_bios_key();
int16_t bios_key_waiting();
// mask 0xFF: the whole shift state; otherwise 1 when any masked bit is set.
int16_t shift_state(int16_t mask);

} // namespace input
