/*
 * Checks how translate_host_key turns an SDL scancode, modifier bits and lock states into a DOS
 * key word, the held shift keys and a flag for BIOS visibility. A table covers the keys the
 * program compares against. A second test compiles real Korean and US keymaps with xkbcomp, takes
 * the first symbol of the two right-hand modifier keys and passes the matching SDL keycode on.
 * That shows the same physical key acting as a Hangul toggle on one layout and a plain modifier on
 * the other.
 */
#include "platform/host/host_keys.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

// SDL's scancode and modifier numbers (stable across SDL 2 releases).
enum : int {
    A = 4,
    T = 23,
    Y = 28,
    ENTER = 40,
    ESC = 41,
    BACKSPACE = 42,
    TAB = 43,
    SPACE = 44,
    F1 = 58,
    F2 = 59,
    F10 = 67,
    F11 = 68,
    INSERT = 73,
    HOME = 74,
    PAGEUP = 75,
    DEL = 76,
    END = 77,
    PAGEDOWN = 78,
    RIGHT = 79,
    LEFT = 80,
    DOWN = 81,
    UP = 82,
    KP_8 = 96,
    LANG1 = 144,
    LSHIFT_KEY = 225,
};
// Each modifier has its own bit, left and right apart, but the result merges some: LCTRL and RCTRL
// both come back as SHIFT_CTRL.
enum : int {
    LSHIFT = 0x0001,
    RSHIFT = 0x0002,
    LCTRL = 0x0040,
    RCTRL = 0x0080,
    LALT = 0x0100,
    CAPS = 0x2000
};

TEST(HostKeys, EveryKeyTheProgramComparesAgainst) {
    struct Case {
        int scancode, mod;
        // Lock states are passed apart from mod. They decide the keypad's meaning: KP_8 gives
        // 0x4838, the character 8, with Num Lock on and 0x4800, the same word as Up, with it off.
        uint8_t toggles;
        // The high byte is the key's scan code and the low byte its character, 0 if it has none:
        // Enter is 0x1C and 0x0D. Ctrl with a letter gives the letter's place in the alphabet, so
        // Ctrl+T is 0x14, or 20.
        uint16_t word;
        uint8_t held;
        // False in this table just for Ctrl+Up and Ctrl+Down, which still have to yield a word.
        bool bios_visible;
    } cases[] = {
        {BACKSPACE, 0, 0, 0x0E08, 0, true},
        {TAB, 0, 0, 0x0F09, 0, true},
        {ENTER, 0, 0, 0x1C0D, 0, true},
        {T, LCTRL, 0, 0x1414, SHIFT_CTRL, true},
        {Y, RCTRL, 0, 0x1519, SHIFT_CTRL, true},
        {ESC, 0, 0, 0x011B, 0, true},
        {SPACE, 0, 0, 0x3920, 0, true},
        {SPACE, LSHIFT, 0, 0x3920, SHIFT_LEFT, true},
        {F1, 0, 0, 0x3B00, 0, true},
        {F2, 0, 0, 0x3C00, 0, true},
        {F10, 0, 0, 0x4400, 0, true},
        {HOME, 0, 0, 0x4700, 0, true},
        {UP, 0, 0, 0x4800, 0, true},
        {PAGEUP, 0, 0, 0x4900, 0, true},
        {LEFT, 0, 0, 0x4B00, 0, true},
        {RIGHT, 0, 0, 0x4D00, 0, true},
        {END, 0, 0, 0x4F00, 0, true},
        {DOWN, 0, 0, 0x5000, 0, true},
        {PAGEDOWN, 0, 0, 0x5100, 0, true},
        {INSERT, 0, 0, 0x5200, 0, true},
        {DEL, 0, 0, 0x5300, 0, true},
        {LEFT, LCTRL, 0, 0x7300, SHIFT_CTRL, true},
        {RIGHT, LCTRL, 0, 0x7400, SHIFT_CTRL, true},
        {UP, LCTRL, 0, 0x8D00, SHIFT_CTRL, false},
        {DOWN, LCTRL, 0, 0x9100, SHIFT_CTRL, false},
        {A, 0, 0, 0x1E61, 0, true},
        {A, RSHIFT, 0, 0x1E41, SHIFT_RIGHT, true},
        {A, CAPS, SHIFT_CAPS_LOCK, 0x1E41, 0, true}, // Caps Lock is not a held Shift
        {A, LALT, 0, 0x1E00, SHIFT_ALT, true},
        {KP_8, 0, SHIFT_NUM_LOCK, 0x4838, 0, true},
        {KP_8, 0, 0, 0x4800, 0, true},
        {F11, 0, 0, 0x5700, 0, true},
        {LANG1, 0, 0, 0x5700, 0, true},      // the Hangul/English key
        {LANG1, LSHIFT, 0, 0x5700, 0, true}, // always without modifiers
    };
    for (const auto& c : cases) {
        auto k = translate_host_key(c.scancode, c.mod, c.toggles);
        // Stops the test here, since the checks below dereference the optional.
        ASSERT_TRUE(k.has_value()) << c.scancode;
        EXPECT_EQ(k->word, c.word) << "scancode " << c.scancode << " mod " << c.mod;
        EXPECT_EQ(k->held, c.held) << "scancode " << c.scancode;
        EXPECT_EQ(k->bios_visible, c.bios_visible) << "scancode " << c.scancode;
    }
    // Shift pressed alone makes no key word; it shows only as held on another key.
    EXPECT_FALSE(translate_host_key(LSHIFT_KEY, LSHIFT, 0).has_value());
}

} // namespace

namespace {

// A layout's keymap as the X server gets it, compiled by xkbcomp from the
// system's keyboard descriptions (no display needed).
std::string keymap_of(const char* symbols) {
    // symbols lands in a printf format inside single quotes, so it must contain neither a single
    // quote nor a percent sign. The quotes also keep the shell from interpreting the parentheses
    // in names such as kr(kr104).
    std::string cmd = std::string("printf 'xkb_keymap { xkb_keycodes { include "
                                  "\"evdev+aliases(qwerty)\" }; xkb_types { include "
                                  "\"complete\" }; xkb_compat { include \"complete\" }; "
                                  "xkb_symbols { include \"") +
                      symbols + "\" }; };' | xkbcomp -w 0 -xkb - - 2>/dev/null";
    // Stays empty if the pipe cannot be opened or xkbcomp prints no keymap, which the caller takes
    // as a reason to skip.
    std::string out;
    if (FILE* p = ::popen(cmd.c_str(), "r")) {
        char buf[4096];
        for (size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;) out.append(buf, n);
        ::pclose(p);
    }
    return out;
}

// Returns the first symbol listed for a key, or an empty string if the key is not found. From "= [
// Alt_R, Meta_L ]" it takes the text between the brackets, cuts it at the comma and trims the
// spaces, leaving "Alt_R".
std::string symbol_of(const std::string& keymap, const std::string& key) {
    size_t at = keymap.find("key " + key + " {");
    if (at == std::string::npos) return "";
    size_t open = keymap.find("= [", at), close = keymap.find(']', open);
    if (open == std::string::npos || close < open) return "";
    std::string first = keymap.substr(open + 3, close - open - 3);
    first = first.substr(0, first.find(','));
    first.erase(0, first.find_first_not_of(' '));
    // For a blank entry the search gives npos, and npos + 1 wraps to 0, so the string simply ends
    // up empty.
    first.erase(first.find_last_not_of(' ') + 1);
    return first;
}

// SDL reports a key symbol it has no character for as the keycode of the
// scancode that symbol belongs to (SDL_SCANCODE_TO_KEYCODE).
int sdl_keycode_for(const std::string& keysym) {
    struct Row {
        const char* keysym;
        int scancode;
    } rows[] = {{"Hangul", LANG1}, {"Hangul_Hanja", 145}, {"Alt_R", 230}, {"Control_R", 228}};
    // Setting bit 30 marks a keycode made from a scancode: LANG1, 144 or 0x90, becomes 0x40000090.
    for (const auto& r : rows)
        if (keysym == r.keysym) return r.scancode | (1 << 30);
    return 0;
}

TEST(HostKeys, HangulKeyOfTheKoreanLayoutTogglesAndHanjaDoesNothing) {
    const std::string kr = keymap_of("pc+kr(kr104)+inet(evdev)"),
                      us = keymap_of("pc+us+inet(evdev)");
    if (kr.empty() || us.empty()) GTEST_SKIP() << "xkbcomp (x11-xkb-utils) is not installed";
    // This RCTRL is a scancode and hides the file's modifier bit of the same name, which is why
    // the bit is repeated as RCTRL_MOD.
    constexpr int RALT = 230, RCTRL = 228, RALT_MOD = 0x0200, RCTRL_MOD = 0x0080;
    const std::string kr_ralt = symbol_of(kr, "<RALT>"), kr_rctl = symbol_of(kr, "<RCTL>");
    // If the installed layout assigns other symbols, the checks below would not be testing the
    // Hangul and Hanja keys, so the test stops.
    ASSERT_EQ(kr_ralt, "Hangul");
    ASSERT_EQ(kr_rctl, "Hangul_Hanja");

    // The scancode is still Right Alt's; the keycode alone identifies the Hangul key, and the word
    // must equal the one LANG1 gives.
    auto hangul = translate_host_key(RALT, 0, 0, sdl_keycode_for(kr_ralt));
    ASSERT_TRUE(hangul.has_value());
    EXPECT_EQ(hangul->word, 0x5700); // the program's mode toggle
    EXPECT_EQ(hangul->held, 0);
    EXPECT_FALSE(translate_host_key(RCTRL, 0, 0, sdl_keycode_for(kr_rctl)).has_value());
    // The same physical keys on a US layout are plain modifiers.
    EXPECT_FALSE(translate_host_key(RALT, RALT_MOD, 0, sdl_keycode_for(symbol_of(us, "<RALT>"))));
    EXPECT_FALSE(translate_host_key(RCTRL, RCTRL_MOD, 0, sdl_keycode_for(symbol_of(us, "<RCTL>"))));
    // And Right Alt held with a letter is still Alt with that letter.
    auto alt_a = translate_host_key(A, RALT_MOD, 0, 'a');
    ASSERT_TRUE(alt_a.has_value());
    // The same word as Left Alt with A: the scan code 0x1E and no character, although the keycode
    // passed was 'a'.
    EXPECT_EQ(alt_a->word, 0x1E00);
}

} // namespace
