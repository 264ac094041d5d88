// Hangul typed key by key: jamo keys are composed into syllables, which are
// delivered as their two Johab bytes; other keys complete the open syllable
// and come after it.
#pragma once

#include <cstdint>

namespace input {

constexpr int KEY_QUEUE_SIZE = 8;

// Codes produced but not yet returned by read_hangul_key.
struct KeyQueue {
    int16_t codes[KEY_QUEUE_SIZE] = {};
    int16_t read = 0;
    int16_t write = 0;
};
extern KeyQueue key_queue;

// Feeds one BIOS key code to the composition. Returns the text it completed
// (0 or 2 bytes, zero-terminated), or null for a mode toggle that completed
// nothing. key becomes 0 when the key was used up by the composition (a
// jamo, Backspace on an open syllable, a toggle); otherwise it is the code
// to deliver after that text.
const uint8_t* compose_key(int16_t& key);

// The next code of typed input: a character (1-255, a syllable as its two
// bytes in two calls) or the BIOS key code of an extended key. Waits with
// the blinking cursor at the text cursor of the current window.
int16_t read_hangul_key();

} // namespace input
