// SDL scancodes (physical keys) to PC scan codes.
#pragma once

#include <SDL.h>

#include <cstdint>

#include "platform/host/pc_keys.h"

namespace platform {

PcKey pc_key_for(SDL_Scancode sc);
uint8_t held_bits_for(SDL_Keymod mod);

} // namespace platform
