// The window backend: the host's side of whichever window this build has
// (window.h): when host events are fetched, which rows are presented and
// when, and how long an empty keyboard test waits for an event. With no
// window open (no host started yet) it keeps real time and does nothing
// else.
#include <algorithm>
#include <cstring>

#include "platform/host/backend.h"
#include "platform/host/host_internal.h"
#include "platform/host/surface.h"
#include "platform/host/window.h"

namespace platform::backend {

namespace {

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
// How often the title's source is asked again.
constexpr uint64_t TITLE_CHECK_US = 100000;

struct WindowHost {
    bool open = false;
    bool graphics_shown = false;
    uint64_t last_look_us = 0; // when the screen was last compared with the window
    uint64_t last_pump_us = 0;
    uint64_t seen_empty_us = 0; // a wait last ran out with no input then
    bool pump_now = false;      // a wait ended: fetch the events it woke for
    bool key_since_present = false;
    uint32_t presented_generation = ~0u;
    uint64_t title_checked_us = 0;
};

WindowHost g_win;
TitleInfo (*g_title_source)() = nullptr;
// What the window shows now. Kept apart from the rest, which starts afresh
// with every run: a headless run never touches it, and clearing it only
// after a window has used it saves two screen copies per start.
Surface g_shown{};
bool g_shown_used = false;

void forget_shown() {
    if (!g_shown_used) return;
    g_shown = Surface{};
    g_shown_used = false;
}

// Only rows that really changed are presented: redrawing the same pixels
// (a status panel refreshed every tick) marks the surface changed, and a
// small change should not cost a whole frame.
void present_if_due(bool force) {
    WindowHost& w = g_win;
    if (!w.open || !w.graphics_shown) return;
    if (!force && w.presented_generation == screen_generation()) return;
    uint64_t now = window::now_us();
    // What a key changed is shown at once, not at the next frame.
    if (!force && !w.key_since_present && !pacing::frame_due(now, w.last_look_us, FRAME_US)) return;
    w.key_since_present = false;
    w.last_look_us = now;
    w.presented_generation = screen_generation();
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
    const WindowHost& w = g_win;
    if (!w.open || !w.graphics_shown || w.presented_generation == screen_generation()) return 0;
    return pacing::next_frame_us(w.last_look_us, FRAME_US);
}

HostStart open(const HostOptions& options, const std::string& note, pacing::Pacing& pacing) {
    if (!window::open(options.scale, options.fullscreen)) return HostStart::device_error;
    g_win.open = true;
    pacing.wake_grid_us = WAKE_GRID_US;
    if (!note.empty()) window::show_note(note, 15);
    return HostStart::ok;
}

void close() {
    if (g_win.open) window::close();
    g_win.open = false;
}

void pump() {
    WindowHost& w = g_win;
    if (!w.open) return;
    const uint64_t now = window::now_us();
    const uint64_t fetched_us = std::max(w.last_pump_us, w.seen_empty_us);
    if (w.pump_now || now - fetched_us >= PUMP_GAP_US || now - w.last_pump_us >= UPKEEP_PUMP_US) {
        w.pump_now = false;
        w.last_pump_us = now;
        if (!window::pump()) detail::quit_seen(true);
        if (g_title_source && now - w.title_checked_us >= TITLE_CHECK_US) {
            w.title_checked_us = now;
            window::set_title_info(g_title_source());
        }
    }
    present_if_due(false);
}

void idle(pacing::Pacing& pacing, bool& clock_read) {
    WindowHost& w = g_win;
    if (!w.open) return;
    present_if_due(false);
    const uint64_t now = window::now_us();
    const bool watched = clock_read;
    clock_read = false;
    const uint64_t menu = pacing::menu_wait_us(now, present_due_us(), MIN_MENU_WAIT_US, watched);
    const uint64_t wait = pacing::empty_test_wait_us(pacing, now, menu);
    if (wait == 0) return;
    if (window::wait_for_event_us(wait))
        w.pump_now = true;
    else
        w.seen_empty_us = window::now_us();
}

void show_graphics(bool graphics) {
    g_win.graphics_shown = graphics;
    if (!g_win.open) return;
    window::show(graphics);
    if (graphics) present_if_due(true);
}

constexpr Backend WINDOW = {
    .load = [](const HostOptions&, const std::string&) { return HostStart::ok; },
    .open = open,
    .close = close,
    .forget =
        [] {
            g_win = WindowHost{};
            forget_shown();
        },
    .now_us = [] { return window::now_us(); },
    .sleep_us =
        [](uint64_t us) {
            if (g_win.open) window::sleep_us(us);
        },
    .clock_ticks_read = [] {},
    .pump = pump,
    .poll = [](bool, bool) {},
    .idle = idle,
    .key_taken = [] { g_win.key_since_present = true; },
    // The keyboard's live state stands in for the key taken last.
    .held_bits = [](uint8_t) { return g_win.open ? window::held_bits() : uint8_t{0}; },
    .tone =
        [](unsigned hz) {
            if (g_win.open) window::tone(hz);
        },
    .show_graphics = show_graphics,
};

} // namespace

const Backend& window_backend() {
    return WINDOW;
}

} // namespace platform::backend

namespace platform {

void set_title_source(TitleInfo (*source)()) {
    backend::g_title_source = source;
}

} // namespace platform
