// The headless backend: no device; keys come from the key script, on a
// virtual clock that moves only when the program waits, sleeps or reads the
// clock, so a run gives the same output on every machine.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>

#include "platform/host/backend.h"
#include "platform/host/host_internal.h"
#include "platform/host/key_script.h"
#include "platform/host/keyboard.h"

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
    std::vector<ScriptEvent> script;
    size_t script_pos = 0;
    uint64_t last_key_us = 0;
    bool have_last_key = false;
    bool waiting_started = false;
    uint64_t wait_until_us = 0;
    void (*script_ended)() = nullptr;
};

Headless g_run;

bool read_script(const std::string& file, std::string& text) {
    if (file == "-") {
        std::ostringstream ss;
        ss << std::cin.rdbuf();
        text = ss.str();
        return true;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    std::ostringstream ss;
    ss << in.rdbuf();
    text = ss.str();
    return true;
}

HostStart load(const HostOptions& options, const std::string& keys_file_as_given) {
    std::string text;
    if (!read_script(options.keys_file, text)) {
        std::fprintf(stderr, "glimmore: cannot read key script %s: %s\n",
                     keys_file_as_given.c_str(), std::strerror(errno));
        return HostStart::usage_error;
    }
    ScriptParse p = parse_key_script(text);
    if (!p.bad_token.empty()) {
        std::fprintf(stderr, "glimmore: %s:%d:%d: bad token in key script: %s\n",
                     keys_file_as_given.c_str(), p.line, p.column,
                     describe_token(p.bad_token).c_str());
        return HostStart::script_error;
    }
    g_run.script = std::move(p.events);
    return HostStart::ok;
}

// The program is waiting for a key when it reads with a wait, or when it
// tests again right after a test that found nothing. A single test, as a
// flush of the buffer makes, never lets a script key in.
void poll(bool blocking, bool waiting) {
    Headless& h = g_run;
    while (waiting && key_buffer_size() == 0) {
        if (h.script_pos >= h.script.size()) {
            if (h.script_ended) h.script_ended(); // a test's handler may throw its own type
            detail::quit_seen(false);
            return;
        }
        const ScriptEvent& e = h.script[h.script_pos];
        if (e.kind == ScriptEvent::Kind::shot) {
            detail::write_shot(e.file);
            ++h.script_pos;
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
            ++h.script_pos;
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
            ++h.script_pos;
            detail::quit_seen(true);
            return;
        }
        push_key(e.key);
        h.last_key_us = h.virtual_us;
        h.have_last_key = true;
        ++h.script_pos;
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

void play_test_script(std::vector<ScriptEvent> events, void (*on_end)()) {
    Headless& h = g_run;
    h.script = std::move(events);
    h.script_pos = 0;
    h.have_last_key = false;
    h.waiting_started = false;
    h.script_ended = on_end;
}

} // namespace platform::backend
