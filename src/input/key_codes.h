// The key codes the program compares against. Keys that deliver a character
// have the same code from both readers; extended keys differ: the console
// reader gives 256 + scan code, the BIOS reader scan code * 256.
#pragma once

#include <cstdint>

namespace input {

// Character keys (both readers).
constexpr int16_t KEY_BACKSPACE = 8;
constexpr int16_t KEY_TAB = 9;
constexpr int16_t KEY_ENTER = 13;
constexpr int16_t KEY_CTRL_T = 20;
constexpr int16_t KEY_CTRL_Y = 25;
constexpr int16_t KEY_ESC = 27;
constexpr int16_t KEY_SPACE = 32;

// Console key codes of extended keys.
constexpr int16_t KEY_F1 = 315;
constexpr int16_t KEY_F2 = 316;
constexpr int16_t KEY_F5 = 319;
constexpr int16_t KEY_F10 = 324;
constexpr int16_t KEY_HOME = 327;
constexpr int16_t KEY_UP = 328;
constexpr int16_t KEY_PGUP = 329;
constexpr int16_t KEY_LEFT = 331;
constexpr int16_t KEY_RIGHT = 333;
constexpr int16_t KEY_END = 335;
constexpr int16_t KEY_DOWN = 336;
constexpr int16_t KEY_PGDN = 337;
constexpr int16_t KEY_INS = 338;
constexpr int16_t KEY_DEL = 339;
constexpr int16_t KEY_CTRL_LEFT = 371;
constexpr int16_t KEY_CTRL_RIGHT = 372;
constexpr int16_t KEY_CTRL_UP = 397;   // console only: the BIOS service skips it
constexpr int16_t KEY_CTRL_DOWN = 401; // console only

// BIOS key codes of extended keys.
constexpr int16_t BIOS_F1 = 0x3B00;
constexpr int16_t BIOS_F2 = 0x3C00;
constexpr int16_t BIOS_F10 = 0x4400;
constexpr int16_t BIOS_HOME = 0x4700;
constexpr int16_t BIOS_UP = 0x4800;
constexpr int16_t BIOS_PGUP = 0x4900;
constexpr int16_t BIOS_LEFT = 0x4B00;
constexpr int16_t BIOS_RIGHT = 0x4D00;
constexpr int16_t BIOS_END = 0x4F00;
constexpr int16_t BIOS_DOWN = 0x5000;
constexpr int16_t BIOS_PGDN = 0x5100;
constexpr int16_t BIOS_INS = 0x5200;
constexpr int16_t BIOS_DEL = 0x5300;
constexpr int16_t BIOS_MODE_TOGGLE = 0x5700; // the Hangul/English key
constexpr int16_t BIOS_CTRL_LEFT = 0x7300;
constexpr int16_t BIOS_CTRL_RIGHT = 0x7400;

// Shift-state masks.
constexpr int16_t SHIFT_KEYS = 0x03; // either Shift key
constexpr int16_t HELD_KEYS = 0x0F;  // Shift, Ctrl, Alt
constexpr int16_t WHOLE_STATE = 0xFF;

} // namespace input
