// Host key events (SDL scancodes and modifier masks, passed as plain
// numbers so that no SDL header is needed here) to BIOS key presses.
#pragma once

#include <optional>
#include <string_view>

#include "platform/host/keyboard.h"
#include "platform/host/pc_keys.h"

namespace platform {

// The key press a key-down event makes, with the lock toggles in force; no
// value for keys that make none (modifiers, locks, keys the PC lacks).
// sdl_keycode is the key's symbol in the desktop's layout (0: not known):
// the Hangul/English key is known by it wherever the layout puts it.
std::optional<KeyPress> translate_host_key(int sdl_scancode, int sdl_mod, uint8_t toggles,
                                           int sdl_keycode = 0);

// The same for a browser's key-down event: `code` names the physical key
// (KeyboardEvent.code), `key` is what the layout makes of it (only the
// Hangul/English and Hanja keys are known by it), `held` the SHIFT_* bits.
std::optional<KeyPress> translate_web_key(std::string_view code, std::string_view key, uint8_t held,
                                          uint8_t toggles);
// The PC key of a KeyboardEvent.code (no scan code for keys the PC lacks).
PcKey pc_key_for_code(std::string_view code);

} // namespace platform
