#include "input/keyboard.h"

#include "common/le.h"
#include "input/key_codes.h"
#include "input/reset_state.h"
#include "platform/host/keyboard.h"

namespace input {

namespace {

// Shift, Ctrl and Alt as they were held with the key the BIOS reader took
// last. Composition asks for them after the key was read, when the buffer
// may already hold the next key with other bits.
uint8_t g_held_with_key = 0;

// A key word of 0 (Ctrl+Break) comes back as 0, which the line editor takes
// as its delete-to-the-end key; only the test reports it as -1.
int16_t next_key_word() {
    uint16_t word = 0;
    while (!platform::bios_key_peek(word)) {}
    g_held_with_key = static_cast<uint8_t>(platform::bios_shift_flags() & HELD_KEYS);
    return common::wrap16(platform::bios_key_read());
}

int16_t waiting_key_word() {
    uint16_t word = 0;
    if (!platform::bios_key_peek(word)) return 0;
    return word == 0 ? int16_t{-1} : common::wrap16(word);
}

int16_t shift_flags() {
    uint8_t locks = static_cast<uint8_t>(platform::bios_shift_flags() & ~HELD_KEYS);
    return static_cast<int16_t>(locks | g_held_with_key);
}

} // namespace

int16_t key_pending() {
    return platform::console_kbhit() ? 1 : 0;
}

int16_t read_key(int16_t wait) {
    if (wait != 0) {
        while (!platform::console_kbhit()) {}
    } else if (!platform::console_kbhit()) {
        return 0;
    }
    int c = platform::console_getch();
    if (c != 0) return static_cast<int16_t>(c & 0xFF);
    return static_cast<int16_t>(256 + (platform::console_getch() & 0xFF));
}

int16_t read_key_byte() {
    return static_cast<int16_t>(platform::console_getch() & 0xFF);
}

void flush_keys() {
    while (platform::console_kbhit()) platform::console_getch();
}

int16_t bios_key(int16_t command) {
    switch (command) {
    case 0:
        return next_key_word();
    case 1:
        return waiting_key_word();
    case 2:
        return shift_flags();
    default:
        return 0;
    }
}

int16_t read_bios_key() {
    int16_t w = bios_key(0);
    if (w != -1 && (w & 0xFF) != 0) return static_cast<int16_t>(w & 0xFF);
    return w;
}

int16_t bios_key_waiting() {
    return bios_key(1) != 0 ? 1 : 0;
}

int16_t shift_state(int16_t mask) {
    int16_t s = bios_key(2);
    if (mask == WHOLE_STATE) return s;
    return (s & mask) != 0 ? 1 : 0;
}

namespace detail {
void reset_keyboard() {
    g_held_with_key = 0;
}
} // namespace detail

} // namespace input
