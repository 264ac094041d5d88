// The page's keys against the window's: every physical key both know, by
// SDL scancode and by KeyboardEvent.code, makes the same key word with the
// same Shift/Ctrl/Alt and lock states.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/host/host_keys.h"

using namespace platform;

namespace {

struct Key {
    int sdl;
    std::string code;
};

// SDL scancode numbers (stable across SDL 2 releases) beside the browser's names.
std::vector<Key> shared_keys() {
    std::vector<Key> keys = {
        {40, "Enter"},        {41, "Escape"},      {42, "Backspace"},      {43, "Tab"},
        {44, "Space"},        {45, "Minus"},       {46, "Equal"},          {47, "BracketLeft"},
        {48, "BracketRight"}, {49, "Backslash"},   {51, "Semicolon"},      {52, "Quote"},
        {53, "Backquote"},    {54, "Comma"},       {55, "Period"},         {56, "Slash"},
        {73, "Insert"},       {74, "Home"},        {75, "PageUp"},         {76, "Delete"},
        {77, "End"},          {78, "PageDown"},    {79, "ArrowRight"},     {80, "ArrowLeft"},
        {81, "ArrowDown"},    {82, "ArrowUp"},     {85, "NumpadMultiply"}, {86, "NumpadSubtract"},
        {87, "NumpadAdd"},    {88, "NumpadEnter"}, {99, "NumpadDecimal"},  {144, "Lang1"},
    };
    for (int i = 0; i < 26; ++i) keys.push_back({4 + i, std::string("Key") + char('A' + i)});
    for (int i = 0; i < 10; ++i) keys.push_back({30 + i, "Digit" + std::to_string((i + 1) % 10)});
    for (int i = 0; i < 12; ++i) keys.push_back({58 + i, "F" + std::to_string(i + 1)});
    for (int i = 0; i < 10; ++i) keys.push_back({89 + i, "Numpad" + std::to_string((i + 1) % 10)});
    return keys;
}

TEST(WebKeys, EveryKeyMakesTheWordTheWindowMakes) {
    // SDL modifier masks beside the held bits the page reports.
    struct Mods {
        int sdl;
        uint8_t held;
        uint8_t toggles;
    } mods[] = {
        {0, 0, 0},
        {0x0001, SHIFT_LEFT, 0},
        {0x0002, SHIFT_RIGHT, 0},
        {0x0040, SHIFT_CTRL, 0},
        {0x0100, SHIFT_ALT, 0},
        {0x0041, SHIFT_CTRL | SHIFT_LEFT, 0},
        {0x2000, 0, SHIFT_CAPS_LOCK},
        {0x1000, 0, SHIFT_NUM_LOCK},
        {0x1001, SHIFT_LEFT, SHIFT_NUM_LOCK},
    };
    for (const Key& k : shared_keys()) {
        ASSERT_NE(pc_key_for_code(k.code).scan == 0, k.code != "Lang1") << k.code;
        for (const Mods& m : mods) {
            // Alt+T stands in for Ctrl+T, which the browser keeps (checked below).
            if (k.code == "KeyT" && m.held == SHIFT_ALT) continue;
            const auto window = translate_host_key(k.sdl, m.sdl, m.toggles);
            const auto page = translate_web_key(k.code, "", m.held, m.toggles);
            ASSERT_EQ(window.has_value(), page.has_value()) << k.code << " mod " << m.sdl;
            if (!window) continue;
            EXPECT_EQ(page->word, window->word) << k.code << " mod " << m.sdl;
            EXPECT_EQ(page->held, window->held) << k.code << " mod " << m.sdl;
            EXPECT_EQ(page->bios_visible, window->bios_visible) << k.code << " mod " << m.sdl;
        }
    }
}

TEST(WebKeys, BrowserOnlyCasesAndKeysThePcLacks) {
    constexpr int T = 23, LCTRL = 0x0040;
    const auto ctrl_t = translate_host_key(T, LCTRL, 0);
    const auto alt_t = translate_web_key("KeyT", "t", SHIFT_ALT, 0);
    ASSERT_TRUE(ctrl_t && alt_t);
    EXPECT_EQ(alt_t->word, ctrl_t->word);
    EXPECT_EQ(alt_t->held, SHIFT_CTRL);
    // Korean layouts may report the Hangul/English key by its name alone.
    const auto hangul = translate_web_key("AltRight", "HangulMode", SHIFT_ALT, 0);
    ASSERT_TRUE(hangul);
    EXPECT_EQ(hangul->word, 0x5700);
    EXPECT_EQ(hangul->held, 0);
    for (const char* none : {"ShiftLeft", "ControlRight", "MetaLeft", "CapsLock", "Lang2", "", "x"})
        EXPECT_FALSE(translate_web_key(none, "", 0, 0)) << none;
    EXPECT_FALSE(translate_web_key("ControlRight", "HanjaMode", 0, 0));
}

} // namespace
