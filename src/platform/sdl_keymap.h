// SDL scancodes (physical keys) to PC scan codes.
#pragma once

#include <SDL.h>

#include <cstdint>

#include "platform/pc_keys.h"

namespace platform {

struct PcKey {
    uint8_t scan = 0; // 0: no PC key
    KeyBlock block = KeyBlock::main;
};

PcKey pc_key_for(SDL_Scancode sc);
uint8_t held_bits_for(SDL_Keymod mod);

} // namespace platform
