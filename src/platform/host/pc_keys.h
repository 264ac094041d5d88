// The PC keyboard on a US layout: physical keys by their scan code, turned
// into BIOS key words the way the keyboard service filled its buffer.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/host/keyboard.h"

namespace platform {

// Scan codes of the keys that are not characters.
namespace scan {
constexpr uint8_t ESC = 0x01, BACKSPACE = 0x0E, TAB = 0x0F, ENTER = 0x1C, SPACE = 0x39;
constexpr uint8_t F1 = 0x3B, F10 = 0x44, F11 = 0x57, F12 = 0x58;
constexpr uint8_t HOME = 0x47, UP = 0x48, PGUP = 0x49, LEFT = 0x4B, CENTRE = 0x4C, RIGHT = 0x4D,
                  END = 0x4F, DOWN = 0x50, PGDN = 0x51, INS = 0x52, DEL = 0x53;
constexpr uint8_t KP_MINUS = 0x4A, KP_PLUS = 0x4E, KP_STAR = 0x37;
constexpr uint8_t CAPS_LOCK = 0x3A, NUM_LOCK = 0x45, SCROLL_LOCK = 0x46;
constexpr uint8_t LSHIFT = 0x2A, RSHIFT = 0x36, CTRL = 0x1D, ALT = 0x38;
} // namespace scan

// Keys of the cursor block between the main keys and the keypad, which
// share scan codes with the keypad but ignore Num Lock.
enum class KeyBlock { main, grey, keypad };

// A host's physical key as the PC keyboard has it.
struct PcKey {
    uint8_t scan = 0; // 0: no PC key
    KeyBlock block = KeyBlock::main;
};

// The BIOS key word (with its visibility to the plain keyboard service) of
// a key pressed with the given held bits (SHIFT_*) and lock toggles.
// No value when the key produces no key word (modifiers, locks, or a
// combination the BIOS ignores).
std::optional<KeyPress> translate_pc_key(uint8_t scan_code, uint8_t held, uint8_t toggles,
                                         KeyBlock block = KeyBlock::main);

// The lock toggles after a key press with the given held bits: Insert,
// without Ctrl or Alt, flips the Insert toggle as the keyboard service does
// (the other locks are the host keyboard's own).
uint8_t toggles_after_key(uint8_t scan_code, uint8_t held, uint8_t toggles);

// The physical key for a printable US-layout character: its scan code, and
// whether Shift must be held to type it.
struct CharKey {
    uint8_t scan_code;
    bool shift;
};
std::optional<CharKey> key_for_char(char c);

} // namespace platform
