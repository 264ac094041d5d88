/*
 * Turns a key press reported by SDL into the key press of a PC keyboard. A constant table pairs
 * SDL's physical key codes with a PC scan code and a keyboard block, and pc_key_for searches it.
 * translate_host_key settles the Hangul and Hanja keys first, then passes the table's answer, the
 * modifiers reduced by held_bits_for and the caller's toggles to translate_pc_key. Nothing here
 * keeps state between calls, so the toggles must be up to date before the call.
 */
#include "platform/host/sdl/sdl_keymap.h"

#include "platform/host/host_keys.h"

namespace platform {

namespace {

struct Row {
    SDL_Scancode sc;
    // Never 0 in a row, because translate_host_key takes a zero scan as no key.
    uint8_t scan;
    // Tells apart keys that share a scan code: Home and keypad 7 are both 0x47, the first grey,
    // the second keypad.
    KeyBlock block;
};

// Each SDL scancode has one row, while scan codes may repeat. Return and keypad Enter give the
// same 0x1C in the main block, so later code can't tell them apart. Keypad minus, plus and
// multiply are also main, unlike the keypad digits. Shift, Ctrl, Alt and the lock keys have no row
// and so make no key press of their own.
constexpr Row ROWS[] = {
    {SDL_SCANCODE_ESCAPE, 0x01, KeyBlock::main},
    {SDL_SCANCODE_1, 0x02, KeyBlock::main},
    {SDL_SCANCODE_2, 0x03, KeyBlock::main},
    {SDL_SCANCODE_3, 0x04, KeyBlock::main},
    {SDL_SCANCODE_4, 0x05, KeyBlock::main},
    {SDL_SCANCODE_5, 0x06, KeyBlock::main},
    {SDL_SCANCODE_6, 0x07, KeyBlock::main},
    {SDL_SCANCODE_7, 0x08, KeyBlock::main},
    {SDL_SCANCODE_8, 0x09, KeyBlock::main},
    {SDL_SCANCODE_9, 0x0A, KeyBlock::main},
    {SDL_SCANCODE_0, 0x0B, KeyBlock::main},
    {SDL_SCANCODE_MINUS, 0x0C, KeyBlock::main},
    {SDL_SCANCODE_EQUALS, 0x0D, KeyBlock::main},
    {SDL_SCANCODE_BACKSPACE, 0x0E, KeyBlock::main},
    {SDL_SCANCODE_TAB, 0x0F, KeyBlock::main},
    {SDL_SCANCODE_Q, 0x10, KeyBlock::main},
    {SDL_SCANCODE_W, 0x11, KeyBlock::main},
    {SDL_SCANCODE_E, 0x12, KeyBlock::main},
    {SDL_SCANCODE_R, 0x13, KeyBlock::main},
    {SDL_SCANCODE_T, 0x14, KeyBlock::main},
    {SDL_SCANCODE_Y, 0x15, KeyBlock::main},
    {SDL_SCANCODE_U, 0x16, KeyBlock::main},
    {SDL_SCANCODE_I, 0x17, KeyBlock::main},
    {SDL_SCANCODE_O, 0x18, KeyBlock::main},
    {SDL_SCANCODE_P, 0x19, KeyBlock::main},
    {SDL_SCANCODE_LEFTBRACKET, 0x1A, KeyBlock::main},
    {SDL_SCANCODE_RIGHTBRACKET, 0x1B, KeyBlock::main},
    {SDL_SCANCODE_RETURN, 0x1C, KeyBlock::main},
    {SDL_SCANCODE_KP_ENTER, 0x1C, KeyBlock::main},
    {SDL_SCANCODE_A, 0x1E, KeyBlock::main},
    {SDL_SCANCODE_S, 0x1F, KeyBlock::main},
    {SDL_SCANCODE_D, 0x20, KeyBlock::main},
    {SDL_SCANCODE_F, 0x21, KeyBlock::main},
    {SDL_SCANCODE_G, 0x22, KeyBlock::main},
    {SDL_SCANCODE_H, 0x23, KeyBlock::main},
    {SDL_SCANCODE_J, 0x24, KeyBlock::main},
    {SDL_SCANCODE_K, 0x25, KeyBlock::main},
    {SDL_SCANCODE_L, 0x26, KeyBlock::main},
    {SDL_SCANCODE_SEMICOLON, 0x27, KeyBlock::main},
    {SDL_SCANCODE_APOSTROPHE, 0x28, KeyBlock::main},
    {SDL_SCANCODE_GRAVE, 0x29, KeyBlock::main},
    {SDL_SCANCODE_BACKSLASH, 0x2B, KeyBlock::main},
    {SDL_SCANCODE_Z, 0x2C, KeyBlock::main},
    {SDL_SCANCODE_X, 0x2D, KeyBlock::main},
    {SDL_SCANCODE_C, 0x2E, KeyBlock::main},
    {SDL_SCANCODE_V, 0x2F, KeyBlock::main},
    {SDL_SCANCODE_B, 0x30, KeyBlock::main},
    {SDL_SCANCODE_N, 0x31, KeyBlock::main},
    {SDL_SCANCODE_M, 0x32, KeyBlock::main},
    {SDL_SCANCODE_COMMA, 0x33, KeyBlock::main},
    {SDL_SCANCODE_PERIOD, 0x34, KeyBlock::main},
    {SDL_SCANCODE_SLASH, 0x35, KeyBlock::main},
    {SDL_SCANCODE_KP_MULTIPLY, 0x37, KeyBlock::main},
    {SDL_SCANCODE_SPACE, 0x39, KeyBlock::main},
    {SDL_SCANCODE_F1, 0x3B, KeyBlock::main},
    {SDL_SCANCODE_F2, 0x3C, KeyBlock::main},
    {SDL_SCANCODE_F3, 0x3D, KeyBlock::main},
    {SDL_SCANCODE_F4, 0x3E, KeyBlock::main},
    {SDL_SCANCODE_F5, 0x3F, KeyBlock::main},
    {SDL_SCANCODE_F6, 0x40, KeyBlock::main},
    {SDL_SCANCODE_F7, 0x41, KeyBlock::main},
    {SDL_SCANCODE_F8, 0x42, KeyBlock::main},
    {SDL_SCANCODE_F9, 0x43, KeyBlock::main},
    {SDL_SCANCODE_F10, 0x44, KeyBlock::main},
    {SDL_SCANCODE_F11, 0x57, KeyBlock::main},
    {SDL_SCANCODE_F12, 0x58, KeyBlock::main},
    {SDL_SCANCODE_HOME, 0x47, KeyBlock::grey},
    {SDL_SCANCODE_UP, 0x48, KeyBlock::grey},
    {SDL_SCANCODE_PAGEUP, 0x49, KeyBlock::grey},
    {SDL_SCANCODE_LEFT, 0x4B, KeyBlock::grey},
    {SDL_SCANCODE_RIGHT, 0x4D, KeyBlock::grey},
    {SDL_SCANCODE_END, 0x4F, KeyBlock::grey},
    {SDL_SCANCODE_DOWN, 0x50, KeyBlock::grey},
    {SDL_SCANCODE_PAGEDOWN, 0x51, KeyBlock::grey},
    {SDL_SCANCODE_INSERT, 0x52, KeyBlock::grey},
    {SDL_SCANCODE_DELETE, 0x53, KeyBlock::grey},
    {SDL_SCANCODE_KP_7, 0x47, KeyBlock::keypad},
    {SDL_SCANCODE_KP_8, 0x48, KeyBlock::keypad},
    {SDL_SCANCODE_KP_9, 0x49, KeyBlock::keypad},
    {SDL_SCANCODE_KP_MINUS, 0x4A, KeyBlock::main},
    {SDL_SCANCODE_KP_4, 0x4B, KeyBlock::keypad},
    {SDL_SCANCODE_KP_5, 0x4C, KeyBlock::keypad},
    {SDL_SCANCODE_KP_6, 0x4D, KeyBlock::keypad},
    {SDL_SCANCODE_KP_PLUS, 0x4E, KeyBlock::main},
    {SDL_SCANCODE_KP_1, 0x4F, KeyBlock::keypad},
    {SDL_SCANCODE_KP_2, 0x50, KeyBlock::keypad},
    {SDL_SCANCODE_KP_3, 0x51, KeyBlock::keypad},
    {SDL_SCANCODE_KP_0, 0x52, KeyBlock::keypad},
    {SDL_SCANCODE_KP_PERIOD, 0x53, KeyBlock::keypad},
    // The Korean keyboard's Hangul/English key is the program's mode toggle.
    {SDL_SCANCODE_LANG1, 0x57, KeyBlock::main},
};

} // namespace

PcKey pc_key_for(SDL_Scancode sc) {
    // The first match wins, so a second row for the same scancode would have no effect.
    for (const auto& r : ROWS)
        if (r.sc == sc) return PcKey{r.scan, r.block};
    return PcKey{};
}

// Empty when the key makes no key press. The mode toggle carries its scan code in the high byte
// and zero in the low byte.
std::optional<KeyPress> translate_host_key(int sdl_scancode, int sdl_mod, uint8_t toggles,
                                           int sdl_keycode) {
    auto sc = static_cast<SDL_Scancode>(sdl_scancode);
    // The Hangul/English key is the program's mode toggle, whatever is held.
    // Korean layouts put its symbol on the Right Alt key and the Hanja
    // symbol on Right Ctrl: the symbol decides, and Hanja makes no key.
    if (sc == SDL_SCANCODE_LANG1 || sdl_keycode == SDL_SCANCODE_TO_KEYCODE(SDL_SCANCODE_LANG1))
        return KeyPress{static_cast<uint16_t>(SCAN_MODE_TOGGLE << 8), 0, true};
    // Tested before the table, so a key whose symbol is Hanja is dropped even if its physical
    // position has a row.
    if (sc == SDL_SCANCODE_LANG2 || sdl_keycode == SDL_SCANCODE_TO_KEYCODE(SDL_SCANCODE_LANG2))
        return std::nullopt;
    PcKey k = pc_key_for(sc);
    if (!k.scan) return std::nullopt;
    // The block goes along with the scan code, as 0x48 alone could be the grey Up arrow or keypad
    // 8.
    return translate_pc_key(k.scan, held_bits_for(static_cast<SDL_Keymod>(sdl_mod)), toggles,
                            k.block);
}

// Left and right Shift keep separate bits, while KMOD_CTRL and KMOD_ALT match either side: left
// Shift with right Ctrl gives SHIFT_LEFT | SHIFT_CTRL. Caps Lock and Num Lock are left out, since
// they travel in the toggles.
uint8_t held_bits_for(SDL_Keymod mod) {
    uint8_t b = 0;
    if (mod & KMOD_RSHIFT) b |= SHIFT_RIGHT;
    if (mod & KMOD_LSHIFT) b |= SHIFT_LEFT;
    if (mod & KMOD_CTRL) b |= SHIFT_CTRL;
    if (mod & KMOD_ALT) b |= SHIFT_ALT;
    return b;
}

} // namespace platform
