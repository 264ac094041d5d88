// The headless backend: no device; keys come from the key script, on a
// virtual clock that moves only when the program waits, sleeps or reads the
// clock, so a run gives the same output on every machine.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <string_view>

#include "platform/host/backend.h"
#include "platform/host/host_internal.h"
#include "platform/host/key_script.h"
#include "platform/host/keyboard.h"
#include "platform/os/paths.h"

namespace platform::backend {

namespace {

// Keys from the script enter the buffer no faster than this.
constexpr uint64_t SCRIPT_KEY_GAP_US = 50000;
// A poll that found no key advances virtual time by this much.
constexpr uint64_t EMPTY_POLL_US = 1000;
// Virtual time that one read of the clock's ticks takes.
constexpr uint64_t CLOCK_READ_US = 100;

struct Headless {
    uint64_t virtual_us = 0;
    KeyScript script;
    uint64_t last_key_us = 0;
    bool have_last_key = false;
    bool waiting_started = false;
    uint64_t wait_until_us = 0;
    void (*script_ended)() = nullptr;
};

Headless g_run;

// The script's text, read in pieces so that one too long is refused as soon
// as it passes the limit; unreadable with errno set.
enum class ScriptRead { read, unreadable, too_long };
ScriptRead read_script(const std::string& file, std::string& text) {
    std::ifstream in;
    if (file != "-") {
        in.open(os::path_of(file), std::ios::binary);
        if (!in) return ScriptRead::unreadable;
    }
    std::istream& from = file == "-" ? std::cin : in;
    text.clear();
    char piece[65536];
    while (from.read(piece, sizeof piece) || from.gcount() > 0) {
        text.append(piece, static_cast<size_t>(from.gcount()));
        if (text.size() > KEY_SCRIPT_LIMIT) return ScriptRead::too_long;
    }
    return from.bad() ? ScriptRead::unreadable : ScriptRead::read;
}

// The script is checked whole, then played from its text one event at a
// time (a list of events would take many times the text's memory).
HostStart load(const HostOptions& options, const std::string& keys_file_as_given) {
    std::string text;
    const ScriptRead read = read_script(options.keys_file, text);
    if (read == ScriptRead::unreadable) {
        std::fprintf(stderr, "glimmore: cannot read key script %s: %s\n",
                     keys_file_as_given.c_str(), std::strerror(errno));
        return HostStart::usage_error;
    }
    if (read == ScriptRead::too_long) {
        std::fprintf(stderr,
                     "glimmore: key script %s is longer than %zu bytes (16 MiB), the most a key "
                     "script may hold\n",
                     keys_file_as_given.c_str(), KEY_SCRIPT_LIMIT);
        return HostStart::script_error;
    }
    const ScriptParse p = check_key_script(text);
    if (!p.bad_token.empty()) {
        std::fprintf(stderr, "glimmore: %s:%d:%d: bad token in key script: %s\n",
                     keys_file_as_given.c_str(), p.line, p.column,
                     describe_token(p.bad_token).c_str());
        return HostStart::script_error;
    }
    g_run.script = start_key_script(std::move(text));
    return HostStart::ok;
}

// The program is waiting for a key when it reads with a wait, or when it
// tests again right after a test that found nothing. A single test, as a
// flush of the buffer makes, never lets a script key in.
void poll(bool blocking, bool waiting) {
    Headless& h = g_run;
    while (waiting && key_buffer_size() == 0) {
        if (h.script.ended) {
            if (h.script_ended) h.script_ended(); // a test's handler may throw its own type
            detail::quit_seen(false);
            return;
        }
        const ScriptEvent& e = h.script.event;
        if (e.kind == ScriptEvent::Kind::shot) {
            detail::write_shot(e.file);
            next_script_event(h.script);
            continue;
        }
        if (e.kind == ScriptEvent::Kind::wait) {
            if (!h.waiting_started) {
                h.waiting_started = true;
                h.wait_until_us = h.virtual_us + uint64_t{e.wait_ms} * 1000;
            }
            if (h.virtual_us < h.wait_until_us) {
                if (!blocking) return;
                h.virtual_us = h.wait_until_us;
            }
            h.waiting_started = false;
            next_script_event(h.script);
            continue;
        }
        uint64_t due = h.have_last_key ? h.last_key_us + SCRIPT_KEY_GAP_US : 0;
        if (h.virtual_us < due) {
            if (!blocking) return;
            h.virtual_us = due;
        }
        if (e.kind == ScriptEvent::Kind::close) {
            // As the window's close button: comes when a key would.
            h.last_key_us = h.virtual_us;
            h.have_last_key = true;
            next_script_event(h.script);
            detail::quit_seen(true);
            return;
        }
        push_key(e.key);
        h.last_key_us = h.virtual_us;
        h.have_last_key = true;
        next_script_event(h.script);
        return;
    }
}

// Virtual time moves as the window's real time would, at most by one
// poll's worth.
void idle(pacing::Pacing& pacing, bool&) {
    g_run.virtual_us += pacing::empty_test_wait_us(pacing, g_run.virtual_us, EMPTY_POLL_US);
}

constexpr Backend HEADLESS = {
    .load = load,
    .open = [](const HostOptions&, const std::string&, pacing::Pacing&) { return HostStart::ok; },
    .close = [] {},
    .forget = [] { g_run = Headless{}; },
    .now_us = [] { return g_run.virtual_us; },
    .sleep_us = [](uint64_t us) { g_run.virtual_us += us; },
    .clock_ticks_read = [] { g_run.virtual_us += CLOCK_READ_US; },
    .pump = [] {},
    .poll = poll,
    .idle = idle,
    .key_taken = [] {},
    // The keys are all there is: a key's Shift stays held until the next.
    .held_bits = [](uint8_t of_last_key) { return of_last_key; },
    .tone = [](unsigned) {},
    .show_graphics = [](bool) {},
};

} // namespace

const Backend& headless_backend() {
    return HEADLESS;
}

void play_test_script(std::string_view keys, void (*on_end)()) {
    Headless& h = g_run;
    h.script = start_key_script(std::string(keys));
    h.have_last_key = false;
    h.waiting_started = false;
    h.script_ended = on_end;
}

} // namespace platform::backend
