// Host key events (SDL scancodes and modifier masks, passed as plain
// numbers so that no SDL header is needed here) to BIOS key presses.
#pragma once

#include <optional>

#include "platform/keyboard.h"

namespace platform {

// The key press a key-down event makes, with the lock toggles in force; no
// value for keys that make none (modifiers, locks, keys the PC lacks).
// sdl_keycode is the key's symbol in the desktop's layout (0: not known):
// the Hangul/English key is known by it wherever the layout puts it.
std::optional<KeyPress> translate_host_key(int sdl_scancode, int sdl_mod, uint8_t toggles,
                                           int sdl_keycode = 0);

} // namespace platform
