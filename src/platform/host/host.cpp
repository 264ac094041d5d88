/*
 * Runs the program on one of two backends, a window or a headless run on virtual time, and keeps
 * what both share in g_host. host_start builds that state and opens the output files and the
 * backend. Keyboard tests and reads then go through poll_keyboard, which pumps host events before
 * it asks the backend for keys. Quit requests meet in quit_seen, which records them and throws
 * unless a QuitDeferral is held. host_finish ends a started run once; reset_host goes back to a
 * default Host.
 */
#include "platform/host/host.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/host/backend.h"
#include "platform/host/clock.h"
#include "platform/host/host_internal.h"
#include "platform/host/key_script.h"
#include "platform/host/keyboard.h"
#include "platform/host/pacing.h"
#include "platform/host/reset_state.h"
#include "platform/host/surface.h"
#include "platform/host/termination.h"
#include "platform/host/transcript_file.h"
#include "platform/os/files.h"

namespace platform {

namespace {

using backend::Backend;

struct Host {
    HostOptions options;
    // What the host runs on (see backend.h), chosen when it starts.
    const Backend* backend = &backend::window_backend();
    bool started = false;
    pacing::Pacing pacing;
    int empty_polls = 0;
    bool clock_read = true; // the clock was read since the last empty keyboard test
    FILE* sound_log = nullptr;
    unsigned tone_hz = 0;
    bool finished = false;
    bool quit_requested = false;
    bool quit_by_close = false; // the window's close (or <close>), not the script's end
    uint64_t ticks = 0;         // play-loop ticks taken
    void (*tone_observer)(unsigned hz) = nullptr;
};

Host g_host;
// Kept outside Host, so replacing g_host while a QuitDeferral is alive can't upset the count its
// destructor lowers.
int g_quit_deferrals = 0;

// Both backends as at program load.
void forget_backends() {
    backend::window_backend().forget();
    backend::headless_backend().forget();
}

// Starts from a fresh host state every time, so a test process that starts
// several hosts sees each one begin as a real run does.
HostStart open_host(const HostOptions& given) {
    Host& h = g_host;
    h = Host{};
    forget_backends();
    HostOptions options = given;
    // Paths are made absolute before the run folder is entered, since a relative one would
    // otherwise be looked up there. Error messages take the name from given, as the user typed it.
    detail::anchor_to_start_folder(options);
    h.options = options;
    clear_key_buffer();
    configure_clock(options.tick_rate, options.has_seed, options.seed);
    std::string folder_note;
    if (!detail::enter_run_folder(options, folder_note)) return HostStart::usage_error;
    h.backend = options.headless ? &backend::headless_backend() : &backend::window_backend();
    if (HostStart r = h.backend->load(options, given.keys_file); r != HostStart::ok) return r;
    if (!options.transcript_file.empty() && !open_transcript(options.transcript_file.c_str())) {
        std::fprintf(stderr, "glimmore: cannot write transcript %s: %s\n",
                     given.transcript_file.c_str(), std::strerror(errno));
        return HostStart::usage_error;
    }
    if (!options.sound_log_file.empty()) {
        h.sound_log = os::open_file(options.sound_log_file, "wb");
        if (!h.sound_log) {
            std::fprintf(stderr, "glimmore: cannot write sound log %s: %s\n",
                         given.sound_log_file.c_str(), std::strerror(errno));
            return HostStart::usage_error;
        }
    }
    // Comes last, so a bad key script or an unwritable file has returned before a device is
    // opened.
    return h.backend->open(options, folder_note, h.pacing);
}

} // namespace

namespace detail {

uint64_t now_us() {
    return g_host.backend->now_us();
}
void sleep_us(uint64_t us) {
    g_host.backend->sleep_us(us);
}
void clock_ticks_read() {
    g_host.backend->clock_ticks_read();
}
uint8_t held_bits(uint8_t of_last_key) {
    return g_host.backend->held_bits(of_last_key);
}

// A close or the end of the script: recorded, and thrown unless deferred.
void quit_seen(bool window_close) {
    g_host.quit_requested = true;
    g_host.quit_by_close = window_close;
    if (g_quit_deferrals == 0) throw QuitRequested{window_close};
}

void write_shot(const std::string& file) {
    if (!write_screenshot_png(file.c_str(), screen()))
        std::fprintf(stderr, "glimmore: cannot write screenshot %s\n", file.c_str());
}

void poll_keyboard(bool blocking) {
    Host& h = g_host;
    if (blocking) pacing::tick_left(h.pacing);
    host_pump();
    // A lone test passes waiting as false, and the headless script lets no key in. Once
    // idle_after_empty_poll has raised empty_polls from 0 to 1, the next test passes true and a
    // key may come.
    h.backend->poll(blocking, blocking || h.empty_polls > 0);
    if (blocking && h.quit_requested) throw QuitRequested{h.quit_by_close};
}

void idle_after_empty_poll() {
    Host& h = g_host;
    ++h.empty_polls;
    h.backend->idle(h.pacing, h.clock_read);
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
    g_host.backend->key_taken();
    pacing::tick_left(g_host.pacing);
}
void delay_ran() {
    g_host.empty_polls = 0;
    pacing::tick_left(g_host.pacing);
}
void clock_read() {
    g_host.clock_read = true;
}

// A call with the tone already set returns at once, so the observer and the log get changes only.
// Log times are whole milliseconds: 440 Hz at 1234567 us is written as "1234 440", silence then as
// "1234 off".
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
    h.backend->tone(hz);
}

} // namespace detail

HostStart host_start(const HostOptions& options) {
    HostStart r = open_host(options);
    if (r != HostStart::ok) {
        // Nothing of a failed start stays behind.
        close_transcript();
        // host_finish does nothing unless started is set, so what a failed start opened is closed
        // here. The transcript, for one, is already open when the sound log fails.
        if (g_host.sound_log) std::fclose(g_host.sound_log);
        g_host = Host{};
        forget_backends();
        return r;
    }
    g_host.started = true;
    return HostStart::ok;
}

// The script is checked before anything changes, so a malformed one leaves the state as it was.
// started is not touched, so this alone gives host_finish nothing to do.
bool start_test_script(std::string_view keys, void (*on_end)()) {
    if (!check_key_script(keys).bad_token.empty()) return false;
    Host& h = g_host;
    h.options = HostOptions{};
    h.options.headless = true;
    h.backend = &backend::headless_backend();
    backend::play_test_script(keys, on_end);
    h.empty_polls = 0;
    h.quit_requested = false;
    clear_key_buffer();
    return true;
}

void stop_test_script() {
    Host& h = g_host;
    h.options = HostOptions{};
    h.backend = &backend::window_backend();
    backend::play_test_script({}, nullptr);
    h.quit_requested = false;
    clear_key_buffer();
}

// The observer lives in Host: it outlasts start_test_script and stop_test_script, but host_start
// and reset_host drop it.
void set_tone_observer(void (*observer)(unsigned hz)) {
    g_host.tone_observer = observer;
}

void host_pump() {
    if (take_termination_request() != 0) detail::quit_seen(false);
    g_host.backend->pump();
}

void host_text_mode() {
    g_host.backend->show_graphics(false);
}

void host_graphics_mode() {
    g_host.backend->show_graphics(true);
}

void host_finish() {
    Host& h = g_host;
    if (h.finished || !h.started) return;
    h.finished = true;
    // Silence comes before the sound log is closed, so a tone still on gets its "off" line.
    detail::host_tone(0);
    if (!h.options.screenshot_file.empty()) detail::write_shot(h.options.screenshot_file);
    close_transcript();
    if (h.sound_log) std::fclose(h.sound_log);
    h.sound_log = nullptr;
    h.backend->close();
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

// Only lowers the count and throws nothing; a request recorded meanwhile stays pending until it is
// cleared or a blocking read throws it.
QuitDeferral::~QuitDeferral() {
    --g_quit_deferrals;
}

namespace detail {
void reset_host() {
    Host& h = g_host;
    if (h.sound_log) std::fclose(h.sound_log);
    // Both are closed because g_host.backend may not name the one that ran: stop_test_script
    // points it back at the window. forget comes after, as it wipes the backend's state.
    backend::window_backend().close();
    backend::headless_backend().close();
    h = Host{};
    forget_backends();
    set_title_source(nullptr);
}
} // namespace detail

} // namespace platform
