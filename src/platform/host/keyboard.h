// The PC keyboard the program reads: a buffer of BIOS key words
// (scan code * 256 + character) with the shift-state byte, read through the
// BIOS keyboard service (test, read, shift flags) or the DOS console
// (kbhit / getch, extended keys as 0 then the scan code).
// Every read and test pumps host events and presents the screen.
#pragma once

#include <cstdint>

namespace platform {

// Shift-state bits (BIOS keyboard flags byte).
constexpr uint8_t SHIFT_RIGHT = 0x01;
constexpr uint8_t SHIFT_LEFT = 0x02;
constexpr uint8_t SHIFT_CTRL = 0x04;
constexpr uint8_t SHIFT_ALT = 0x08;
constexpr uint8_t SHIFT_SCROLL_LOCK = 0x10;
constexpr uint8_t SHIFT_NUM_LOCK = 0x20;
constexpr uint8_t SHIFT_CAPS_LOCK = 0x40;
constexpr uint8_t SHIFT_INSERT = 0x80;

// Scan code that the Hangul/English key of a Korean keyboard is delivered as:
// the program's own input-mode toggle key.
constexpr uint8_t SCAN_MODE_TOGGLE = 0x57;

struct KeyPress {
    uint16_t word;     // BIOS key word
    uint8_t held;      // Shift/Ctrl/Alt bits held with the key
    bool bios_visible; // false for keys only the enhanced service reports (Ctrl+Up ...)
};

// Interrupt 0x16 function 1: the waiting key word without removing it.
// Returns false when the buffer is empty. Keys the service does not report
// are dropped from the head of the buffer, as the BIOS does.
bool bios_key_peek(uint16_t& word);
// Interrupt 0x16 function 0: the next key word, waiting for one.
uint16_t bios_key_read();
// Interrupt 0x16 function 2: the keyboard flags byte.
uint8_t bios_shift_flags();

// DOS console input.
bool console_kbhit();
int console_getch(); // waits; an extended key gives 0, then its scan code

// Feeding the buffer (presenters and the key script). A full buffer drops the key.
void push_key(const KeyPress& key);
void set_toggle_flags(uint8_t flags); // Caps/Num/Scroll Lock, Insert
void clear_key_buffer();
int key_buffer_size();

} // namespace platform
