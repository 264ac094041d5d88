// The headless key script: keys, waits and screenshots, in order.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/host/keyboard.h"

namespace platform {

struct ScriptEvent {
    enum class Kind { key, wait, shot, close };
    Kind kind = Kind::key;
    KeyPress key{};       // kind key
    uint32_t wait_ms = 0; // kind wait
    std::string file;     // kind shot
};

struct ScriptParse {
    std::vector<ScriptEvent> events;
    std::string bad_token; // empty when the script was good
    int line = 0;          // where the bad token starts, from 1
    int column = 0;        // in characters (UTF-8), from 1
};

// Printable characters are keys (Shift for upper case and shifted symbols),
// "<<" is '<', line breaks are ignored, and <...> holds a key name with
// optional Shift+/Ctrl+/Alt+ prefixes, <wait MS>, <shot FILE> or <close> (a
// close request, as the window's close button makes).
ScriptParse parse_key_script(std::string_view text);

// The same check without keeping the events: bad_token, line and column.
ScriptParse check_key_script(std::string_view text);

// The most a key script may hold. A script is read one event at a time from
// its text, so it takes no more memory than that.
constexpr size_t KEY_SCRIPT_LIMIT = size_t{16} << 20; // 16 MiB

// A checked script being played: event is the one at hand until ended.
struct KeyScript {
    std::string text;
    size_t pos = 0; // where the event after the one at hand starts
    ScriptEvent event{};
    bool ended = true;
};
KeyScript start_key_script(std::string text);
// Moves on to the next event (ended at the end of the text or at a bad
// token, which check_key_script reports first).
void next_script_event(KeyScript& s);

// The bad token as a person can read it in a message: quoted, with a tab,
// a control character or a byte that is not ASCII spelled out.
std::string describe_token(std::string_view token);

} // namespace platform
