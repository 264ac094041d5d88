/*
 * Turns the text of a key script into key presses, waits, screenshots and window closes.
 * read_event is the one reader: it takes the event at a position and moves the position past it.
 * check_key_script and parse_key_script run it over the whole text and report the first bad token
 * with its line and column. start_key_script and next_script_event run it one event at a time for
 * playing, so a script is checked and played by the same rules. describe_token makes a bad token
 * printable for messages.
 */
#include "platform/host/key_script.h"

#include <cctype>
#include <charconv>
#include <cstdio>
#include <optional>

#include "common/utf8.h"
#include "platform/host/pc_keys.h"

namespace platform {

namespace {

struct NamedKey {
    std::string_view name;
    uint8_t scan;
    KeyBlock block;
};

constexpr NamedKey NAMED_KEYS[] = {
    {"Enter", scan::ENTER, KeyBlock::main}, {"Esc", scan::ESC, KeyBlock::main},
    {"Tab", scan::TAB, KeyBlock::main},     {"Backspace", scan::BACKSPACE, KeyBlock::main},
    {"Space", scan::SPACE, KeyBlock::main}, {"Up", scan::UP, KeyBlock::grey},
    {"Down", scan::DOWN, KeyBlock::grey},   {"Left", scan::LEFT, KeyBlock::grey},
    {"Right", scan::RIGHT, KeyBlock::grey}, {"Home", scan::HOME, KeyBlock::grey},
    {"End", scan::END, KeyBlock::grey},     {"PgUp", scan::PGUP, KeyBlock::grey},
    {"PgDn", scan::PGDN, KeyBlock::grey},   {"Ins", scan::INS, KeyBlock::grey},
    {"Del", scan::DEL, KeyBlock::grey},     {"F11", scan::F11, KeyBlock::main},
    {"F12", scan::F12, KeyBlock::main},
};

std::optional<NamedKey> named_key(std::string_view name) {
    for (const auto& k : NAMED_KEYS)
        if (k.name == name) return k;
    // F1 .. F10
    if (name.size() >= 2 && name[0] == 'F') {
        // F1 to F10 are counted up from scan::F1, so F10 is scan::F1 + 9. The whole tail has to be
        // a number from 1 to 10: F0, F13 and F1x give no key.
        int n = 0;
        auto [p, ec] = std::from_chars(name.data() + 1, name.data() + name.size(), n);
        if (ec == std::errc() && p == name.data() + name.size() && n >= 1 && n <= 10)
            return NamedKey{"", static_cast<uint8_t>(scan::F1 + n - 1), KeyBlock::main};
    }
    return std::nullopt;
}

std::optional<KeyPress> press(uint8_t scan_code, uint8_t held, KeyBlock block) {
    return translate_pc_key(scan_code, held, 0, block);
}

std::optional<KeyPress> char_press(char c, uint8_t held) {
    auto ck = key_for_char(c);
    if (!ck) return std::nullopt;
    if (ck->shift) held |= SHIFT_LEFT;
    return press(ck->scan_code, held, KeyBlock::main);
}

// Takes digits only, up to the end of s: 1500 passes, while 15s, -1 and 4294967296 (one more than
// 32 bits hold) are refused.
bool parse_number(std::string_view s, uint32_t& out) {
    if (s.empty()) return false;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}

// The inside of <...>: a directive or a key with prefixes.
std::optional<ScriptEvent> parse_bracket(std::string_view body) {
    if (body == "close") {
        ScriptEvent e;
        e.kind = ScriptEvent::Kind::close;
        return e;
    }
    if (body.substr(0, 5) == "wait ") {
        ScriptEvent e;
        e.kind = ScriptEvent::Kind::wait;
        if (!parse_number(body.substr(5), e.wait_ms)) return std::nullopt;
        return e;
    }
    if (body.substr(0, 5) == "shot ") {
        ScriptEvent e;
        e.kind = ScriptEvent::Kind::shot;
        e.file = std::string(body.substr(5));
        if (e.file.empty()) return std::nullopt;
        return e;
    }
    // Prefixes come off the front in whatever order they stand: Ctrl+Alt+Del sets two bits in held
    // and leaves Del to look up.
    uint8_t held = 0;
    for (;;) {
        if (body.substr(0, 6) == "Shift+")
            held |= SHIFT_LEFT, body.remove_prefix(6);
        else if (body.substr(0, 5) == "Ctrl+")
            held |= SHIFT_CTRL, body.remove_prefix(5);
        else if (body.substr(0, 4) == "Alt+")
            held |= SHIFT_ALT, body.remove_prefix(4);
        else
            break;
    }
    // A single character counts only after a prefix: Ctrl+c in brackets is a key, but c alone in
    // brackets is a bad token, since plain characters are written without them.
    std::optional<KeyPress> k;
    if (auto nk = named_key(body))
        k = press(nk->scan, held, nk->block);
    else if (body.size() == 1 && held != 0)
        k = char_press(body[0], held);
    if (!k) return std::nullopt;
    ScriptEvent e;
    e.key = *k;
    return e;
}

ScriptEvent key_event(const KeyPress& k) {
    ScriptEvent e;
    e.key = k;
    return e;
}

// A whole UTF-8 character at text[i], or one byte when it is not a
// well-formed one.
size_t char_length(std::string_view text, size_t i) {
    const common::Utf8Char c = common::next_utf8(text, i);
    return c.ok ? c.length : 1;
}

// Line and column (in characters) of text[pos].
void locate(std::string_view text, size_t pos, ScriptParse& out) {
    out.line = 1;
    out.column = 1;
    for (size_t i = 0; i < pos;) {
        if (text[i] == '\n') {
            ++out.line;
            out.column = 1;
            ++i;
        } else {
            ++out.column;
            i += char_length(text, i);
        }
    }
}

// out is a reference, so a plain return would copy it; the move hands over its contents. Events
// kept before the bad token stay in the result.
ScriptParse bad(std::string_view text, size_t pos, std::string_view token, ScriptParse& out) {
    out.bad_token = std::string(token);
    locate(text, pos, out);
    return std::move(out);
}

} // namespace

std::string describe_token(std::string_view token) {
    std::string shown, what;
    for (size_t i = 0; i < token.size();) {
        const auto b = static_cast<unsigned char>(token[i]);
        const size_t n = char_length(token, i);
        char hex[8];
        if (b == '\t') {
            shown += "\\t", what = "a tab";
        } else if (b < 0x20 || b == 0x7F) {
            std::snprintf(hex, sizeof hex, "\\x%02X", b);
            shown += hex, what = "a control character";
        } else if (n > 1) {
            shown += token.substr(i, n), what = "a character that is not ASCII";
        } else if (b >= 0x80) {
            std::snprintf(hex, sizeof hex, "\\x%02X", b);
            shown += hex, what = "a byte that is not ASCII";
        } else {
            shown += static_cast<char>(b);
        }
        i += n;
    }
    std::string s = "\"" + shown + "\"";
    // Four bytes is the longest UTF-8 character. In a longer token, what would name only the last
    // odd character of several, so the kind is left out.
    if (!what.empty() && token.size() <= 4) s += " (" + what + ")";
    return s;
}

namespace {

enum class Step { event, end, bad };

// The event that starts at text[i] or after the line breaks there, with i
// moved past it; at a bad token, i is where it starts.
Step read_event(std::string_view text, size_t& i, ScriptEvent& e, std::string_view& bad_token) {
    while (i < text.size() && (text[i] == '\n' || text[i] == '\r')) ++i;
    if (i >= text.size()) return Step::end;
    const char c = text[i];
    // A doubled '<' types the character itself. The result is used unchecked, so key_for_char must
    // know '<'.
    if (c == '<' && i + 1 < text.size() && text[i + 1] == '<') {
        e = key_event(*char_press('<', 0));
        i += 2;
        return Step::event;
    }
    if (c == '<') {
        // A bracket ends at its line's end: the line break is looked for
        // only up to the '>' (a search to the next one anywhere would make a
        // long script without line breaks take time by the square of its size).
        const size_t close = text.find('>', i + 1);
        // With no '>' left, close is npos and the rest of the text is searched. An unclosed
        // bracket is then reported up to its line's end, or to the end of the text.
        const size_t nl = text.substr(0, close).find('\n', i + 1);
        if (close == std::string_view::npos || nl != std::string_view::npos) {
            bad_token = text.substr(i, (nl == std::string_view::npos ? text.size() : nl) - i);
            return Step::bad;
        }
        auto bracket = parse_bracket(text.substr(i + 1, close - i - 1));
        if (!bracket) {
            bad_token = text.substr(i, close - i + 1);
            return Step::bad;
        }
        e = std::move(*bracket);
        i = close + 1;
        return Step::event;
    }
    // The casts matter where char is signed, as bytes from 0x80 up would be negative there. A tab
    // is refused here too.
    auto k = (static_cast<unsigned char>(c) >= 0x20 && static_cast<unsigned char>(c) < 0x7F)
                 ? char_press(c, 0)
                 : std::nullopt;
    if (!k) {
        bad_token = text.substr(i, char_length(text, i));
        return Step::bad;
    }
    e = key_event(*k);
    ++i;
    return Step::event;
}

} // namespace

namespace {

ScriptParse scan_script(std::string_view text, bool keep_events) {
    ScriptParse out;
    ScriptEvent e;
    std::string_view token;
    for (size_t i = 0;;) {
        const Step step = read_event(text, i, e, token);
        if (step == Step::end) return out;
        if (step == Step::bad) return bad(text, i, token, out);
        if (keep_events) out.events.push_back(std::move(e));
    }
}

} // namespace

// A bad token is at least one byte long, so an empty bad_token in the result means the script is
// well formed. The events are read but not kept.
ScriptParse check_key_script(std::string_view text) {
    return scan_script(text, false);
}

ScriptParse parse_key_script(std::string_view text) {
    return scan_script(text, true);
}

KeyScript start_key_script(std::string text) {
    KeyScript s;
    s.text = std::move(text);
    next_script_event(s);
    return s;
}

void next_script_event(KeyScript& s) {
    std::string_view token;
    // A bad token ends the playing just as the end of the text does, without a report, so the text
    // has to pass check_key_script first. On ending, event keeps its old value: test ended before
    // using it.
    s.ended = read_event(s.text, s.pos, s.event, token) != Step::event;
}

} // namespace platform
