/*
 * Turns a physical key, given by its scan code, into the BIOS key word the program reads, taking
 * held modifiers and lock toggles into account. translate_pc_key sorts the code into character,
 * function, cursor or special keys, and a helper for each group picks the word: a scan code in the
 * high byte, a character or 0 in the low one. Where several modifiers matter, Alt is tested before
 * Ctrl and Ctrl before Shift. The tables are constant and no state is kept between calls, so the
 * caller passes the toggles in each time.
 */
#include "platform/host/pc_keys.h"

namespace platform {

namespace {

// Main-block keys that produce characters: scan code, unshifted, shifted.
struct CharRow {
    uint8_t scan;
    char plain;
    char shifted;
};

// Read in both directions: char_row searches by scan code, key_for_char by character. Scan codes
// must stay unique, since the first match wins.
constexpr CharRow CHAR_KEYS[] = {
    {0x02, '1', '!'}, {0x03, '2', '@'},  {0x04, '3', '#'}, {0x05, '4', '$'}, {0x06, '5', '%'},
    {0x07, '6', '^'}, {0x08, '7', '&'},  {0x09, '8', '*'}, {0x0A, '9', '('}, {0x0B, '0', ')'},
    {0x0C, '-', '_'}, {0x0D, '=', '+'},  {0x10, 'q', 'Q'}, {0x11, 'w', 'W'}, {0x12, 'e', 'E'},
    {0x13, 'r', 'R'}, {0x14, 't', 'T'},  {0x15, 'y', 'Y'}, {0x16, 'u', 'U'}, {0x17, 'i', 'I'},
    {0x18, 'o', 'O'}, {0x19, 'p', 'P'},  {0x1A, '[', '{'}, {0x1B, ']', '}'}, {0x1E, 'a', 'A'},
    {0x1F, 's', 'S'}, {0x20, 'd', 'D'},  {0x21, 'f', 'F'}, {0x22, 'g', 'G'}, {0x23, 'h', 'H'},
    {0x24, 'j', 'J'}, {0x25, 'k', 'K'},  {0x26, 'l', 'L'}, {0x27, ';', ':'}, {0x28, '\'', '"'},
    {0x29, '`', '~'}, {0x2B, '\\', '|'}, {0x2C, 'z', 'Z'}, {0x2D, 'x', 'X'}, {0x2E, 'c', 'C'},
    {0x2F, 'v', 'V'}, {0x30, 'b', 'B'},  {0x31, 'n', 'N'}, {0x32, 'm', 'M'}, {0x33, ',', '<'},
    {0x34, '.', '>'}, {0x35, '/', '?'},  {0x39, ' ', ' '},
};

const CharRow* char_row(uint8_t scan) {
    for (const auto& r : CHAR_KEYS)
        if (r.scan == scan) return &r;
    return nullptr;
}

// The shift is done in int, so the scan code's high bits survive: 0x1E with 'a' gives 0x1E61.
constexpr uint16_t word(uint8_t scan, uint8_t ch) {
    return static_cast<uint16_t>(scan << 8 | ch);
}

KeyPress plain(uint16_t w) {
    return KeyPress{w, 0, true};
}
// Marks a word the plain keyboard service must skip; drop_enhanced_only discards it from the
// buffer's head.
KeyPress enhanced(uint16_t w) {
    return KeyPress{w, 0, false};
}

std::optional<KeyPress> char_key(const CharRow& r, bool shift, bool ctrl, bool alt, bool caps) {
    bool letter = r.plain >= 'a' && r.plain <= 'z';
    if (alt) {
        if (letter) return plain(word(r.scan, 0));
        // The digit row with Alt gets scan codes of its own: '1' goes from 0x02 to 0x78, and '='
        // from 0x0D to 0x83.
        if (r.scan >= 0x02 && r.scan <= 0x0D)
            return plain(word(static_cast<uint8_t>(r.scan + 0x76), 0));
        if (r.scan == 0x39) return plain(word(r.scan, ' '));
        return std::nullopt;
    }
    if (ctrl) {
        // Letters become control characters 1 to 26: Ctrl+C is 'c' - 'a' + 1 = 3, giving the word
        // 0x2E03.
        if (letter) return plain(word(r.scan, static_cast<uint8_t>(r.plain - 'a' + 1)));
        switch (r.plain) {
        // Ctrl+2 carries character 0, so console_getch returns 0 first and the scan code 0x03 on
        // the next call.
        case '2':
            return plain(word(0x03, 0));
        case '6':
            return plain(word(0x07, 0x1E));
        case '-':
            return plain(word(0x0C, 0x1F));
        case '[':
            return plain(word(0x1A, 0x1B));
        case ']':
            return plain(word(0x1B, 0x1D));
        case '\\':
            return plain(word(0x2B, 0x1C));
        case ' ':
            return plain(word(0x39, ' '));
        default:
            return std::nullopt;
        }
    }
    // Shift and Caps Lock together cancel out for a letter, giving lower case, while '1' with Caps
    // Lock stays '1'.
    bool upper = shift != (letter && caps); // Caps Lock inverts the case of letters only
    char c = upper ? r.shifted : r.plain;
    return plain(word(r.scan, static_cast<uint8_t>(c)));
}

// Expects only F1 to F10, F11 or F12, as the caller checks; another code would give a meaningless
// offset. The offset n selects within a run of ten codes per modifier: Shift+F3 is 0x54 + 2 =
// 0x56.
std::optional<KeyPress> function_key(uint8_t scan, bool shift, bool ctrl, bool alt) {
    if (scan >= scan::F1 && scan <= scan::F10) {
        uint8_t n = static_cast<uint8_t>(scan - scan::F1);
        if (alt) return plain(word(static_cast<uint8_t>(0x68 + n), 0));
        if (ctrl) return plain(word(static_cast<uint8_t>(0x5E + n), 0));
        if (shift) return plain(word(static_cast<uint8_t>(0x54 + n), 0));
        return plain(word(scan, 0));
    }
    // F11 and F12 came with the enhanced keyboard. F11 unmodified is also what
    // the Hangul/English key delivers: the program's own input-mode toggle.
    uint8_t n = static_cast<uint8_t>(scan - scan::F11);
    // Here n is 0 for F11 and 1 for F12, so Alt+F12 gives 0x8C.
    if (alt) return enhanced(word(static_cast<uint8_t>(0x8B + n), 0));
    if (ctrl) return enhanced(word(static_cast<uint8_t>(0x89 + n), 0));
    if (shift) return enhanced(word(static_cast<uint8_t>(0x87 + n), 0));
    return plain(word(scan, 0));
}

// Cursor keys: plain word, Ctrl word and whether the Ctrl word is one that
// only the enhanced service reports.
struct CursorRow {
    uint8_t scan;
    uint8_t ctrl_scan;
    bool ctrl_enhanced;
    char digit; // keypad digit with Num Lock
};

constexpr CursorRow CURSOR_KEYS[] = {
    {scan::HOME, 0x77, false, '7'},  {scan::UP, 0x8D, true, '8'},
    {scan::PGUP, 0x84, false, '9'},  {scan::LEFT, 0x73, false, '4'},
    {scan::CENTRE, 0x8F, true, '5'}, {scan::RIGHT, 0x74, false, '6'},
    {scan::END, 0x75, false, '1'},   {scan::DOWN, 0x91, true, '2'},
    {scan::PGDN, 0x76, false, '3'},  {scan::INS, 0x92, true, '0'},
    {scan::DEL, 0x93, true, '.'},
};

std::optional<KeyPress> cursor_key(const CursorRow& r, bool shift, bool ctrl, bool alt, bool num,
                                   KeyBlock block) {
    // An empty result sends translate_pc_key on to special_key, which has no case for cursor
    // codes, so the key still yields nothing.
    if (alt) return std::nullopt; // Alt+cursor only exists on the enhanced service
    if (ctrl) {
        KeyPress k{word(r.ctrl_scan, 0), 0, !r.ctrl_enhanced};
        return k;
    }
    // On the keypad, Num Lock (inverted by Shift) turns the keys into digits.
    if (block == KeyBlock::keypad && (num != shift))
        return plain(word(r.scan, static_cast<uint8_t>(r.digit)));
    // The centre key has a word only as the digit 5 or with Ctrl.
    if (r.scan == scan::CENTRE) return std::nullopt;
    return plain(word(r.scan, 0));
}

std::optional<KeyPress> special_key(uint8_t scan, bool shift, bool ctrl, bool alt) {
    switch (scan) {
    case scan::ESC:
        return alt ? enhanced(word(scan, 0)) : plain(word(scan, 0x1B));
    case scan::BACKSPACE:
        if (alt) return enhanced(word(scan, 0));
        return plain(word(scan, ctrl ? 0x7F : 0x08));
    case scan::TAB:
        if (alt) return std::nullopt;
        if (ctrl) return enhanced(word(0x94, 0));
        // Shift+Tab keeps the scan code but has character 0, which is how a reader tells it from
        // Tab.
        return plain(word(scan, shift ? 0 : 0x09));
    case scan::ENTER:
        if (alt) return enhanced(word(scan, 0));
        return plain(word(scan, ctrl ? 0x0A : 0x0D));
    // The keypad's sign keys give the same word whatever modifiers are held.
    case scan::KP_MINUS:
        return plain(word(scan, '-'));
    case scan::KP_PLUS:
        return plain(word(scan, '+'));
    case scan::KP_STAR:
        return plain(word(scan, '*'));
    default:
        return std::nullopt;
    }
}

} // namespace

uint8_t toggles_after_key(uint8_t scan_code, uint8_t held, uint8_t toggles) {
    // Exclusive or flips the bit, so a second press of Insert restores it; the other toggle bits
    // pass through unchanged.
    if (scan_code == scan::INS && !(held & (SHIFT_CTRL | SHIFT_ALT))) toggles ^= SHIFT_INSERT;
    return toggles;
}

std::optional<KeyPress> translate_pc_key(uint8_t scan_code, uint8_t held, uint8_t toggles,
                                         KeyBlock block) {
    bool shift = held & (SHIFT_LEFT | SHIFT_RIGHT);
    bool ctrl = held & SHIFT_CTRL;
    bool alt = held & SHIFT_ALT;
    std::optional<KeyPress> k;
    if (const CharRow* r = char_row(scan_code)) {
        k = char_key(*r, shift, ctrl, alt, toggles & SHIFT_CAPS_LOCK);
    } else if ((scan_code >= scan::F1 && scan_code <= scan::F10) || scan_code == scan::F11 ||
               scan_code == scan::F12) {
        k = function_key(scan_code, shift, ctrl, alt);
    } else {
        for (const auto& c : CURSOR_KEYS)
            if (c.scan == scan_code)
                k = cursor_key(c, shift, ctrl, alt, toggles & SHIFT_NUM_LOCK, block);
        // Reached with no value both for codes outside the cursor table and for cursor
        // combinations that were refused.
        if (!k) k = special_key(scan_code, shift, ctrl, alt);
    }
    // The helpers leave held at 0, so it is filled in here for every key; bios_shift_flags later
    // reports it. The mask keeps lock bits out.
    if (k)
        k->held = static_cast<uint8_t>(held & (SHIFT_LEFT | SHIFT_RIGHT | SHIFT_CTRL | SHIFT_ALT));
    return k;
}

// The unshifted character is compared first, so space, listed the same both ways, needs no Shift.
// 'A' gives scan code 0x1E with Shift; a character missing from the table, such as a tab, gives no
// value.
std::optional<CharKey> key_for_char(char c) {
    for (const auto& r : CHAR_KEYS) {
        if (r.plain == c) return CharKey{r.scan, false};
        if (r.shifted == c) return CharKey{r.scan, true};
    }
    return std::nullopt;
}

} // namespace platform
