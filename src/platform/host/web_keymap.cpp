// Browser key names to PC keys. Plain C++ (no browser headers), so the
// native tests check it against the window's table.
#include "platform/host/host_keys.h"

namespace platform {

namespace {

// One browser key. The scan code alone does not identify it: Home and Numpad7 are both 0x47, and
// only the block tells them apart.
struct Row {
    std::string_view code;
    uint8_t scan;
    KeyBlock block;
};

// Keyed by the physical key's name, so the user's layout plays no part. Codes must stay unique, as
// the first match wins, but scan codes may repeat: NumpadEnter gives the same scan and block as
// Enter. Modifier and lock keys have no row; their state comes in separately as bits.
constexpr Row ROWS[] = {
    {"Escape", 0x01, KeyBlock::main},
    {"Digit1", 0x02, KeyBlock::main},
    {"Digit2", 0x03, KeyBlock::main},
    {"Digit3", 0x04, KeyBlock::main},
    {"Digit4", 0x05, KeyBlock::main},
    {"Digit5", 0x06, KeyBlock::main},
    {"Digit6", 0x07, KeyBlock::main},
    {"Digit7", 0x08, KeyBlock::main},
    {"Digit8", 0x09, KeyBlock::main},
    {"Digit9", 0x0A, KeyBlock::main},
    {"Digit0", 0x0B, KeyBlock::main},
    {"Minus", 0x0C, KeyBlock::main},
    {"Equal", 0x0D, KeyBlock::main},
    {"Backspace", 0x0E, KeyBlock::main},
    {"Tab", 0x0F, KeyBlock::main},
    {"KeyQ", 0x10, KeyBlock::main},
    {"KeyW", 0x11, KeyBlock::main},
    {"KeyE", 0x12, KeyBlock::main},
    {"KeyR", 0x13, KeyBlock::main},
    {"KeyT", 0x14, KeyBlock::main},
    {"KeyY", 0x15, KeyBlock::main},
    {"KeyU", 0x16, KeyBlock::main},
    {"KeyI", 0x17, KeyBlock::main},
    {"KeyO", 0x18, KeyBlock::main},
    {"KeyP", 0x19, KeyBlock::main},
    {"BracketLeft", 0x1A, KeyBlock::main},
    {"BracketRight", 0x1B, KeyBlock::main},
    {"Enter", 0x1C, KeyBlock::main},
    {"NumpadEnter", 0x1C, KeyBlock::main},
    {"KeyA", 0x1E, KeyBlock::main},
    {"KeyS", 0x1F, KeyBlock::main},
    {"KeyD", 0x20, KeyBlock::main},
    {"KeyF", 0x21, KeyBlock::main},
    {"KeyG", 0x22, KeyBlock::main},
    {"KeyH", 0x23, KeyBlock::main},
    {"KeyJ", 0x24, KeyBlock::main},
    {"KeyK", 0x25, KeyBlock::main},
    {"KeyL", 0x26, KeyBlock::main},
    {"Semicolon", 0x27, KeyBlock::main},
    {"Quote", 0x28, KeyBlock::main},
    {"Backquote", 0x29, KeyBlock::main},
    {"Backslash", 0x2B, KeyBlock::main},
    {"KeyZ", 0x2C, KeyBlock::main},
    {"KeyX", 0x2D, KeyBlock::main},
    {"KeyC", 0x2E, KeyBlock::main},
    {"KeyV", 0x2F, KeyBlock::main},
    {"KeyB", 0x30, KeyBlock::main},
    {"KeyN", 0x31, KeyBlock::main},
    {"KeyM", 0x32, KeyBlock::main},
    {"Comma", 0x33, KeyBlock::main},
    {"Period", 0x34, KeyBlock::main},
    {"Slash", 0x35, KeyBlock::main},
    {"NumpadMultiply", 0x37, KeyBlock::main},
    {"Space", 0x39, KeyBlock::main},
    {"F1", 0x3B, KeyBlock::main},
    {"F2", 0x3C, KeyBlock::main},
    {"F3", 0x3D, KeyBlock::main},
    {"F4", 0x3E, KeyBlock::main},
    {"F5", 0x3F, KeyBlock::main},
    {"F6", 0x40, KeyBlock::main},
    {"F7", 0x41, KeyBlock::main},
    {"F8", 0x42, KeyBlock::main},
    {"F9", 0x43, KeyBlock::main},
    {"F10", 0x44, KeyBlock::main},
    {"F11", 0x57, KeyBlock::main},
    {"F12", 0x58, KeyBlock::main},
    {"Home", 0x47, KeyBlock::grey},
    {"ArrowUp", 0x48, KeyBlock::grey},
    {"PageUp", 0x49, KeyBlock::grey},
    {"ArrowLeft", 0x4B, KeyBlock::grey},
    {"ArrowRight", 0x4D, KeyBlock::grey},
    {"End", 0x4F, KeyBlock::grey},
    {"ArrowDown", 0x50, KeyBlock::grey},
    {"PageDown", 0x51, KeyBlock::grey},
    {"Insert", 0x52, KeyBlock::grey},
    {"Delete", 0x53, KeyBlock::grey},
    {"Numpad7", 0x47, KeyBlock::keypad},
    {"Numpad8", 0x48, KeyBlock::keypad},
    {"Numpad9", 0x49, KeyBlock::keypad},
    {"NumpadSubtract", 0x4A, KeyBlock::main},
    {"Numpad4", 0x4B, KeyBlock::keypad},
    {"Numpad5", 0x4C, KeyBlock::keypad},
    {"Numpad6", 0x4D, KeyBlock::keypad},
    {"NumpadAdd", 0x4E, KeyBlock::main},
    {"Numpad1", 0x4F, KeyBlock::keypad},
    {"Numpad2", 0x50, KeyBlock::keypad},
    {"Numpad3", 0x51, KeyBlock::keypad},
    {"Numpad0", 0x52, KeyBlock::keypad},
    {"NumpadDecimal", 0x53, KeyBlock::keypad},
};

} // namespace

// Finds the row by exact, case-sensitive comparison. A code without a row gives a default PcKey,
// which translate_web_key() recognises by its zero scan, so no row may use scan 0. The web window
// also calls this directly, to work out the toggles before it translates the key.
PcKey pc_key_for_code(std::string_view code) {
    for (const auto& r : ROWS)
        if (r.code == code) return PcKey{r.scan, r.block};
    return PcKey{};
}

// Turns one browser key into the program's key press, or nothing when the key makes none. The mode
// keys are settled first, by either name, because the table knows only physical codes and would
// miss a mode key reported under another one. The rest go through the table to translate_pc_key(),
// which may still give no key. The toggles are passed on as given, so the caller must have updated
// them for this key beforehand.
std::optional<KeyPress> translate_web_key(std::string_view code, std::string_view key, uint8_t held,
                                          uint8_t toggles) {
    // The Hangul/English key is the program's mode toggle, whatever is held;
    // Korean layouts may report it on the Right Alt key, so its name
    // decides. The Hanja key makes no key.
    if (code == "Lang1" || key == "HangulMode")
        return KeyPress{static_cast<uint16_t>(SCAN_MODE_TOGGLE << 8), 0, true};
    // Tested by name as well as by code, so that a layout which puts Hanja on some other physical
    // key does not get that key's ordinary meaning.
    if (code == "Lang2" || key == "HanjaMode") return std::nullopt;
    const PcKey k = pc_key_for_code(code);
    // Pressing Shift or Ctrl by itself ends here, since neither has a row.
    if (!k.scan) return std::nullopt;
    // The browser keeps Ctrl+T (a new tab) for itself: Alt+T is the line
    // editor's delete-word key in its place.
    if (code == "KeyT" && (held & (SHIFT_CTRL | SHIFT_ALT)) == SHIFT_ALT)
        held = static_cast<uint8_t>((held & ~SHIFT_ALT) | SHIFT_CTRL);
    // held may differ from what the caller passed. Alt+T arrives here as scan 0x14 with the Ctrl
    // bit in place of the Alt bit, and any Shift bits kept. Ctrl+Alt+T is left as it was, because
    // the test above wants Alt without Ctrl.
    return translate_pc_key(k.scan, held, toggles, k.block);
}

} // namespace platform
