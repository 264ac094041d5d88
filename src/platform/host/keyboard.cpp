#include "platform/host/keyboard.h"

#include "platform/host/host_internal.h"
#include "platform/host/reset_state.h"

namespace platform {

namespace {

// The BIOS type-ahead buffer held 15 keys.
constexpr int BUFFER_SIZE = 15;

struct KeyBuffer {
    KeyPress keys[BUFFER_SIZE];
    int head = 0;
    int count = 0;
    uint8_t toggles = 0;
    uint8_t last_held = 0; // held bits of the key taken last
    int pending_scan = -1; // second byte of an extended key for getch
};

KeyBuffer g_buf;

const KeyPress& front() {
    return g_buf.keys[g_buf.head];
}

KeyPress pop() {
    KeyPress k = front();
    g_buf.head = (g_buf.head + 1) % BUFFER_SIZE;
    --g_buf.count;
    g_buf.last_held = k.held;
    detail::key_taken();
    return k;
}

// The plain keyboard service skips keys only the enhanced one reports.
void drop_enhanced_only() {
    while (g_buf.count > 0 && !front().bios_visible) {
        g_buf.head = (g_buf.head + 1) % BUFFER_SIZE;
        --g_buf.count;
    }
}

bool test(bool bios) {
    detail::poll_keyboard(false);
    if (bios) drop_enhanced_only();
    if (g_buf.count > 0) return true;
    detail::idle_after_empty_poll();
    return false;
}

KeyPress wait_and_pop(bool bios) {
    for (;;) {
        detail::poll_keyboard(true);
        if (bios) drop_enhanced_only();
        if (g_buf.count > 0) return pop();
        detail::idle_after_empty_poll();
    }
}

} // namespace

void push_key(const KeyPress& key) {
    if (g_buf.count >= BUFFER_SIZE) return;
    g_buf.keys[(g_buf.head + g_buf.count) % BUFFER_SIZE] = key;
    ++g_buf.count;
}

void set_toggle_flags(uint8_t flags) {
    g_buf.toggles = flags & (SHIFT_SCROLL_LOCK | SHIFT_NUM_LOCK | SHIFT_CAPS_LOCK | SHIFT_INSERT);
}

void clear_key_buffer() {
    g_buf.head = 0;
    g_buf.count = 0;
    g_buf.pending_scan = -1;
    g_buf.last_held = 0;
}

int key_buffer_size() {
    return g_buf.count;
}

bool bios_key_peek(uint16_t& word) {
    if (!test(true)) return false;
    word = front().word;
    return true;
}

uint16_t bios_key_read() {
    return wait_and_pop(true).word;
}

uint8_t bios_shift_flags() {
    detail::poll_keyboard(false);
    // The held bits go with the key: those of the key waiting, else of the
    // key taken last, so a scripted or queued key keeps its Shift. The
    // backend adds what it knows besides (a window, its keyboard's live
    // state, which stands in for the key taken last).
    const uint8_t waiting = g_buf.count > 0 ? front().held : 0;
    const uint8_t of_last_key = g_buf.count > 0 ? 0 : g_buf.last_held;
    return static_cast<uint8_t>(g_buf.toggles | waiting | detail::held_bits(of_last_key));
}

bool console_kbhit() {
    if (g_buf.pending_scan >= 0) return true;
    return test(false);
}

int console_getch() {
    if (g_buf.pending_scan >= 0) {
        int s = g_buf.pending_scan;
        g_buf.pending_scan = -1;
        return s;
    }
    KeyPress k = wait_and_pop(false);
    int ch = k.word & 0xFF;
    if (ch != 0) return ch;
    g_buf.pending_scan = k.word >> 8;
    return 0;
}

namespace detail {
void reset_keyboard() {
    g_buf = KeyBuffer{};
}
} // namespace detail

} // namespace platform
