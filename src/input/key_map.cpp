/*
 * Translates letter keys into jamo codes and recognises the keys that switch the input mode. A
 * letter is reduced to its place in the alphabet; with Shift a short list of exceptions is
 * searched first, and otherwise the 26-entry table decides.
 */
#include "input/key_map.h"

#include "input/jamo.h"
#include "input/key_codes.h"
#include "input/keyboard.h"

namespace input {

namespace {

using namespace jamo;

// a..z
constexpr uint8_t LOWER_JAMO[26] = {
    M, YU, C, NG, D, R, H, O, YA, EO, A, I, EU, U, AE, E, B, G, N, S, YEO, P, J, T, YO, K,
};

struct UpperJamo {
    char key;
    uint8_t jamo;
};
// The upper-case letters that differ from their lower-case forms.
constexpr UpperJamo UPPER_JAMO[] = {
    {'Q', BB}, {'W', JJ}, {'E', DD}, {'R', GG}, {'T', SS}, {'O', YAE}, {'P', YE},
};

struct ToggleKey {
    int16_t code;
    int16_t mask; // 0: only with no Shift, Ctrl or Alt held
};
constexpr ToggleKey TOGGLE_KEYS[] = {
    {KEY_SPACE, SHIFT_KEYS},
    {BIOS_MODE_TOGGLE, 0},
};

bool is_letter(int16_t key) {
    return (key >= 'a' && key <= 'z') || (key >= 'A' && key <= 'Z');
}

} // namespace

int16_t map_key(int16_t key) {
    return map_letter_key(key, shift_state(SHIFT_KEYS) != 0);
}

int16_t map_letter_key(int16_t key, bool shifted) {
    if (!is_letter(key)) return key;
    // The case of the key is dropped: 'T' has index 19 and gives S without Shift, SS with it.
    int lower = key >= 'a' ? key - 'a' : key - 'A';
    if (shifted) {
        for (const UpperJamo& u : UPPER_JAMO)
            if (u.key == 'A' + lower) return u.jamo;
    }
    return LOWER_JAMO[lower];
}

bool is_toggle_key(int16_t code, int16_t shift) {
    // Removes the lock bits, so that Caps Lock does not keep BIOS_MODE_TOGGLE from matching.
    int16_t held = static_cast<int16_t>(shift & HELD_KEYS);
    for (const ToggleKey& t : TOGGLE_KEYS) {
        if (t.code != code) continue;
        if (t.mask == 0 ? held == 0 : (t.mask & held) != 0) return true;
    }
    return false;
}

} // namespace input
