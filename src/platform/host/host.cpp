#include "platform/host/host.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "platform/files/sample_game.h"
#include "platform/host/clock.h"
#include "platform/host/host_internal.h"
#include "platform/host/key_script.h"
#include "platform/host/keyboard.h"
#include "platform/host/pacing.h"
#include "platform/host/reset_state.h"
#include "platform/host/surface.h"
#include "platform/host/termination.h"
#include "platform/host/transcript_file.h"
#include "platform/host/window.h"

namespace platform {

namespace {

// Keys from the script enter the buffer no faster than this.
constexpr uint64_t SCRIPT_KEY_GAP_US = 50000;
// A poll that found no key advances virtual time by this much.
constexpr uint64_t EMPTY_POLL_US = 1000;
// At most one look at the screen for changes, and one present, per
// display frame.
constexpr uint64_t FRAME_US = 1000000 / 60;
// Host events are fetched when a wait ended on one, and otherwise at most
// this often (each poll asks). A wait that ran out without input has just
// seen the connection empty, which counts as a fetch; SDL's own timed work
// in its fetch still gets one at least every UPKEEP_PUMP_US.
constexpr uint64_t PUMP_GAP_US = 4000;
constexpr uint64_t UPKEEP_PUMP_US = 100000;
// The play loop's waits in the window end on this grid (see pacing.h): one
// display frame, as often as a picture may be shown.
constexpr uint64_t WAKE_GRID_US = FRAME_US;
// A menu's wait for a host event is never shorter than this.
constexpr uint64_t MIN_MENU_WAIT_US = 1000;

struct Host {
    HostOptions options;
    bool started = false;
    bool window_open = false;
    bool graphics_shown = false;
    uint64_t virtual_us = 0;
    uint64_t last_look_us = 0; // when the screen was last compared with the window
    uint64_t last_pump_us = 0;
    uint64_t seen_empty_us = 0; // a wait last ran out with no input then
    bool pump_now = false;      // a wait ended: fetch the events it woke for
    bool key_since_present = false;
    uint32_t presented_generation = ~0u;
    pacing::Pacing pacing;
    std::vector<ScriptEvent> script;
    size_t script_pos = 0;
    uint64_t last_key_us = 0;
    bool have_last_key = false;
    bool waiting_started = false;
    uint64_t wait_until_us = 0;
    int empty_polls = 0;
    bool clock_read = true; // the clock was read since the last empty keyboard test
    FILE* sound_log = nullptr;
    unsigned tone_hz = 0;
    bool finished = false;
    void (*script_ended)() = nullptr;
    bool quit_requested = false;
    bool quit_by_close = false; // the window's close (or <close>), not the script's end
    uint64_t title_checked_us = 0;
    uint64_t ticks = 0; // play-loop ticks taken
    void (*tone_observer)(unsigned hz) = nullptr;
};

TitleInfo (*g_title_source)() = nullptr;
// How often the title's source is asked again.
constexpr uint64_t TITLE_CHECK_US = 100000;

Host g_host;
int g_quit_deferrals = 0;
// What the window shows now. Kept apart from the host state, which starts
// afresh with every run: a headless run never touches it, and clearing it
// only after a window has used it saves two screen copies per start.
Surface g_shown{};
bool g_shown_used = false;

void forget_shown() {
    if (!g_shown_used) return;
    g_shown = Surface{};
    g_shown_used = false;
}

// A close or the end of the script: recorded, and thrown unless deferred.
void quit_seen(bool window_close) {
    g_host.quit_requested = true;
    g_host.quit_by_close = window_close;
    if (g_quit_deferrals == 0) throw QuitRequested{window_close};
}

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

void write_shot(const std::string& file) {
    if (!write_screenshot_png(file.c_str(), screen()))
        std::fprintf(stderr, "glimmore: cannot write screenshot %s\n", file.c_str());
}

// The program is waiting for a key when it reads with a wait, or when it
// tests again right after a test that found nothing. A single test, as a
// flush of the buffer makes, never lets a script key in.
void feed_script(bool blocking) {
    Host& h = g_host;
    bool waiting = blocking || h.empty_polls > 0;
    while (waiting && key_buffer_size() == 0) {
        if (h.script_pos >= h.script.size()) {
            if (h.script_ended) h.script_ended(); // a test's handler may throw its own type
            quit_seen(false);
            return;
        }
        const ScriptEvent& e = h.script[h.script_pos];
        if (e.kind == ScriptEvent::Kind::shot) {
            write_shot(e.file);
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
            quit_seen(true);
            return;
        }
        push_key(e.key);
        h.last_key_us = h.virtual_us;
        h.have_last_key = true;
        ++h.script_pos;
        return;
    }
}

// Only rows that really changed are presented: redrawing the same pixels
// (a status panel refreshed every tick) marks the surface changed, and a
// small change should not cost a whole frame.
void present_if_due(bool force) {
    Host& h = g_host;
    if (!h.window_open || !h.graphics_shown) return;
    if (!force && h.presented_generation == screen_generation()) return;
    uint64_t now = window::now_us();
    // What a key changed is shown at once, not at the next frame.
    if (!force && !h.key_since_present && !pacing::frame_due(now, h.last_look_us, FRAME_US)) return;
    h.key_since_present = false;
    h.last_look_us = now;
    h.presented_generation = screen_generation();
    const Surface& s = screen();
    int first = 0, end = SCREEN_HEIGHT;
    if (!force) {
        while (first < end &&
               std::memcmp(g_shown.pixels[first], s.pixels[first], SCREEN_WIDTH) == 0)
            ++first;
        while (end > first &&
               std::memcmp(g_shown.pixels[end - 1], s.pixels[end - 1], SCREEN_WIDTH) == 0)
            --end;
        if (first == end) return;
    }
    g_shown_used = true;
    std::memcpy(g_shown.pixels[first], s.pixels[first], size_t(end - first) * SCREEN_WIDTH);
    window::present_rows(g_shown, first, end);
}

// When the next present is due, if a change waits to be shown (else 0).
uint64_t present_due_us() {
    const Host& h = g_host;
    if (!h.window_open || !h.graphics_shown || h.presented_generation == screen_generation())
        return 0;
    return pacing::next_frame_us(h.last_look_us, FRAME_US);
}

// Files named on the command line are the user's, taken from the folder
// the program was started in, also when --dir moves the work elsewhere.
void anchor_to_start_folder(HostOptions& o) {
    std::error_code ec;
    const std::filesystem::path start = std::filesystem::current_path(ec);
    if (ec) return;
    for (std::string* f : {&o.keys_file, &o.screenshot_file, &o.transcript_file, &o.sound_log_file})
        if (!f->empty() && *f != "-" && std::filesystem::path(*f).is_relative())
            *f = (start / *f).string();
}

// --dir names the folder to work in; a missing one is made.
bool enter_folder(const std::string& dir) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec && !std::filesystem::is_directory(dir)) {
        std::fprintf(stderr, "glimmore: cannot make folder %s: %s\n", dir.c_str(),
                     ec.message().c_str());
        return false;
    }
    if (::chdir(dir.c_str()) != 0) {
        std::fprintf(stderr, "glimmore: cannot enter folder %s: %s\n", dir.c_str(),
                     std::strerror(errno));
        return false;
    }
    return true;
}

// Starts from a fresh host state every time, so a test process that starts
// several hosts sees each one begin as a real run does.
HostStart open_host(const HostOptions& given) {
    Host& h = g_host;
    h = Host{};
    forget_shown();
    HostOptions options = given;
    anchor_to_start_folder(options);
    h.options = options;
    clear_key_buffer();
    configure_clock(options.tick_rate, options.has_seed, options.seed);
    std::string folder = options.dir;
    if (options.sample && folder.empty()) {
        folder = sample_folder();
        if (folder.empty()) {
            std::fprintf(stderr, "glimmore: no per-user folder for the sample game (HOME is not "
                                 "an absolute path); give --dir DIR\n");
            return HostStart::usage_error;
        }
    }
    if (!folder.empty() && !enter_folder(folder)) return HostStart::usage_error;
    std::string folder_note;
    if (options.sample) {
        if (!place_sample_game()) return HostStart::usage_error;
        std::error_code ec;
        const std::string here = std::filesystem::current_path(ec).string();
        std::printf("glimmore: game folder %s\n", here.c_str());
        std::fflush(stdout);
        folder_note = "게임 폴더: " + here;
    }
    if (options.headless) {
        std::string text;
        if (!read_script(options.keys_file, text)) {
            std::fprintf(stderr, "glimmore: cannot read key script %s: %s\n",
                         given.keys_file.c_str(), std::strerror(errno));
            return HostStart::usage_error;
        }
        ScriptParse p = parse_key_script(text);
        if (!p.bad_token.empty()) {
            std::fprintf(stderr, "glimmore: %s:%d:%d: bad token in key script: %s\n",
                         given.keys_file.c_str(), p.line, p.column,
                         describe_token(p.bad_token).c_str());
            return HostStart::script_error;
        }
        h.script = std::move(p.events);
    }
    if (!options.transcript_file.empty() && !open_transcript(options.transcript_file.c_str())) {
        std::fprintf(stderr, "glimmore: cannot write transcript %s: %s\n",
                     given.transcript_file.c_str(), std::strerror(errno));
        return HostStart::usage_error;
    }
    if (!options.sound_log_file.empty()) {
        h.sound_log = std::fopen(options.sound_log_file.c_str(), "w");
        if (!h.sound_log) {
            std::fprintf(stderr, "glimmore: cannot write sound log %s: %s\n",
                         given.sound_log_file.c_str(), std::strerror(errno));
            return HostStart::usage_error;
        }
    }
    if (!options.headless) {
        if (!window::open(options.scale, options.fullscreen)) return HostStart::device_error;
        h.window_open = true;
        h.pacing.wake_grid_us = WAKE_GRID_US;
        if (!folder_note.empty()) window::show_note(folder_note, 15);
    }
    return HostStart::ok;
}

} // namespace

namespace detail {

bool headless() {
    return g_host.options.headless;
}
uint64_t now_us() {
    return headless() ? g_host.virtual_us : window::now_us();
}
void advance_virtual_us(uint64_t us) {
    g_host.virtual_us += us;
}
uint8_t live_held_bits() {
    return g_host.window_open ? window::held_bits() : 0;
}

void poll_keyboard(bool blocking) {
    if (blocking) pacing::tick_left(g_host.pacing);
    host_pump();
    if (headless()) feed_script(blocking);
    if (blocking && g_host.quit_requested) throw QuitRequested{g_host.quit_by_close};
}

void idle_after_empty_poll() {
    Host& h = g_host;
    ++h.empty_polls;
    if (h.options.headless) {
        // Virtual time moves as the window's real time would, at most by
        // one poll's worth.
        h.virtual_us += pacing::empty_test_wait_us(h.pacing, h.virtual_us, EMPTY_POLL_US);
        return;
    }
    if (!h.window_open) return;
    present_if_due(false);
    const uint64_t now = window::now_us();
    const bool watched = h.clock_read;
    h.clock_read = false;
    const uint64_t menu = pacing::menu_wait_us(now, present_due_us(), MIN_MENU_WAIT_US, watched);
    const uint64_t wait = pacing::empty_test_wait_us(h.pacing, now, menu);
    if (wait == 0) return;
    if (window::wait_for_event_us(wait))
        h.pump_now = true;
    else
        h.seen_empty_us = window::now_us();
}

void tick_taken(uint64_t next_tick_us) {
    ++g_host.ticks;
    pacing::tick_taken(g_host.pacing, next_tick_us);
}

uint64_t ticks_taken() {
    return g_host.ticks;
}

void key_taken() {
    g_host.empty_polls = 0;
    g_host.key_since_present = true;
    pacing::tick_left(g_host.pacing);
}
void delay_ran() {
    g_host.empty_polls = 0;
    pacing::tick_left(g_host.pacing);
}
void clock_read() {
    g_host.clock_read = true;
}

void host_tone(unsigned hz) {
    Host& h = g_host;
    if (hz == h.tone_hz) return;
    h.tone_hz = hz;
    if (h.tone_observer) h.tone_observer(hz);
    if (h.sound_log) {
        if (hz)
            std::fprintf(h.sound_log, "%llu %u\n", static_cast<unsigned long long>(now_us() / 1000),
                         hz);
        else
            std::fprintf(h.sound_log, "%llu off\n",
                         static_cast<unsigned long long>(now_us() / 1000));
    }
    if (h.window_open) window::tone(hz);
}

} // namespace detail

HostStart host_start(const HostOptions& options) {
    HostStart r = open_host(options);
    if (r != HostStart::ok) {
        // Nothing of a failed start stays behind.
        close_transcript();
        if (g_host.sound_log) std::fclose(g_host.sound_log);
        g_host = Host{};
        forget_shown();
        return r;
    }
    g_host.started = true;
    return HostStart::ok;
}

bool start_test_script(std::string_view keys, void (*on_end)()) {
    ScriptParse p = parse_key_script(keys);
    if (!p.bad_token.empty()) return false;
    Host& h = g_host;
    h.options = HostOptions{};
    h.options.headless = true;
    h.script = std::move(p.events);
    h.script_pos = 0;
    h.have_last_key = false;
    h.waiting_started = false;
    h.empty_polls = 0;
    h.script_ended = on_end;
    h.quit_requested = false;
    clear_key_buffer();
    return true;
}

void stop_test_script() {
    g_host.options = HostOptions{};
    g_host.script.clear();
    g_host.script_ended = nullptr;
    g_host.quit_requested = false;
    clear_key_buffer();
}

void set_tone_observer(void (*observer)(unsigned hz)) {
    g_host.tone_observer = observer;
}

bool host_is_headless() {
    return g_host.options.headless;
}

void host_pump() {
    Host& h = g_host;
    if (take_termination_request() != 0) quit_seen(false);
    if (!h.window_open) return;
    const uint64_t now = window::now_us();
    const uint64_t fetched_us = std::max(h.last_pump_us, h.seen_empty_us);
    if (h.pump_now || now - fetched_us >= PUMP_GAP_US || now - h.last_pump_us >= UPKEEP_PUMP_US) {
        h.pump_now = false;
        h.last_pump_us = now;
        if (!window::pump()) quit_seen(true);
        if (g_title_source && now - h.title_checked_us >= TITLE_CHECK_US) {
            h.title_checked_us = now;
            window::set_title_info(g_title_source());
        }
    }
    present_if_due(false);
}

void set_title_source(TitleInfo (*source)()) {
    g_title_source = source;
}

void host_sleep_us(uint64_t us) {
    if (g_host.window_open) window::sleep_us(us);
}

void host_text_mode() {
    g_host.graphics_shown = false;
    if (g_host.window_open) window::show(false);
}

void host_graphics_mode() {
    g_host.graphics_shown = true;
    if (g_host.window_open) {
        window::show(true);
        present_if_due(true);
    }
}

void host_finish() {
    Host& h = g_host;
    if (h.finished || !h.started) return;
    h.finished = true;
    detail::host_tone(0);
    if (!h.options.screenshot_file.empty()) write_shot(h.options.screenshot_file);
    close_transcript();
    if (h.sound_log) std::fclose(h.sound_log);
    h.sound_log = nullptr;
    if (h.window_open) window::close();
    h.window_open = false;
}

bool quit_requested() {
    return g_host.quit_requested;
}

void clear_quit_request() {
    g_host.quit_requested = false;
    g_host.quit_by_close = false;
}

QuitDeferral::QuitDeferral() {
    ++g_quit_deferrals;
}

QuitDeferral::~QuitDeferral() {
    --g_quit_deferrals;
}

namespace detail {
void reset_host() {
    Host& h = g_host;
    if (h.sound_log) std::fclose(h.sound_log);
    if (h.window_open) window::close();
    h = Host{};
    forget_shown();
    g_title_source = nullptr;
}
} // namespace detail

} // namespace platform
