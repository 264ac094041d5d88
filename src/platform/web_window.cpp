// The presenter in a web page: the canvas (#screen), the page's keys and
// Web Audio. Waits give the page its turn (the program runs under ASYNCIFY)
// and end early when a key arrives.
#include <emscripten.h>
#include <emscripten/html5.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "platform/host_keys.h"
#include "platform/keyboard.h"
#include "platform/surface.h"
#include "platform/window.h"
#include "platform/window_title.h"

// Sleeps for up to ms; the page's key handler ends the sleep at once
// (Module.glimWake, called after the handler has returned).
EM_JS(void, glim_wait_ms, (double ms), {
    return Asyncify.handleSleep(function(wakeUp) {
        var done = false;
        var timer = 0;
        function wake() {
            if (done) return;
            done = true;
            clearTimeout(timer);
            Module.glimWake = null;
            wakeUp();
        }
        timer = setTimeout(wake, ms);
        Module.glimWake = wake;
    });
});

EM_JS(void, glim_put_rows, (const uint8_t* rgba, int first, int count), {
    var canvas = document.getElementById('screen');
    if (!canvas) return;
    if (!Module.glimCtx) Module.glimCtx = canvas.getContext('2d', {alpha : false});
    var bytes = HEAPU8.subarray(rgba, rgba + count * 640 * 4);
    var image = new ImageData(new Uint8ClampedArray(bytes), 640, count);
    Module.glimCtx.putImageData(image, 0, first);
    if (Module.glimPresented) Module.glimPresented();
});

EM_JS(void, glim_set_tone, (unsigned hz), {
    if (Module.glimTone) Module.glimTone(hz);
});

EM_JS(void, glim_set_title, (const char* title), { document.title = UTF8ToString(title); });

EM_JS(void, glim_show_canvas, (int visible), {
    var canvas = document.getElementById('screen');
    if (canvas) canvas.style.visibility = visible ? 'visible' : 'hidden';
});

namespace platform::window {

namespace {

struct Window {
    std::vector<KeyPress> pending; // keys that arrived since the last pump
    uint8_t toggles = 0;
    bool left_shift = false, right_shift = false, ctrl = false, alt = false;
    std::vector<uint8_t> rgba = std::vector<uint8_t>(size_t{SCREEN_WIDTH} * SCREEN_HEIGHT * 4);
    TitleInfo title_info;
    std::string note;
    uint64_t note_until_us = 0;
    std::string shown_title;
    bool open = false;
};

Window g_win;

uint8_t held_from(const EmscriptenKeyboardEvent& e) {
    uint8_t b = 0;
    if (e.shiftKey) {
        if (g_win.right_shift) b |= SHIFT_RIGHT;
        if (g_win.left_shift || !g_win.right_shift) b |= SHIFT_LEFT;
    }
    if (e.ctrlKey) b |= SHIFT_CTRL;
    if (e.altKey) b |= SHIFT_ALT;
    return b;
}

bool is(const EmscriptenKeyboardEvent& e, const char* code) {
    return std::strcmp(e.code, code) == 0;
}

// Keys go to the program, not to the page: a key the program takes has its
// browser meaning (Backspace going back, F5 reloading, Tab moving on)
// cancelled. Keys the browser keeps for itself (Ctrl+T/W/N) never arrive.
EM_BOOL on_key_down(int, const EmscriptenKeyboardEvent* e, void*) {
    if (is(*e, "ShiftLeft")) g_win.left_shift = true;
    if (is(*e, "ShiftRight")) g_win.right_shift = true;
    if (is(*e, "ControlLeft") || is(*e, "ControlRight")) g_win.ctrl = true;
    if (is(*e, "AltLeft") || is(*e, "AltRight")) g_win.alt = true;
    if (!e->repeat) {
        if (is(*e, "CapsLock")) g_win.toggles ^= SHIFT_CAPS_LOCK;
        if (is(*e, "NumLock")) g_win.toggles ^= SHIFT_NUM_LOCK;
        if (is(*e, "ScrollLock")) g_win.toggles ^= SHIFT_SCROLL_LOCK;
    }
    const uint8_t held = held_from(*e);
    if (pc_key_for_code(e->code).scan == 0x52 && !(held & (SHIFT_CTRL | SHIFT_ALT)))
        g_win.toggles ^= SHIFT_INSERT;
    auto kp = translate_web_key(e->code, e->key, held, g_win.toggles);
    if (kp) g_win.pending.push_back(*kp);
    EM_ASM({
        if (Module.glimKeySeen) Module.glimKeySeen();
        if (Module.glimWake) Promise.resolve().then(Module.glimWake);
    });
    // Ctrl+R and F5 stay the browser's (reload): nothing in the program
    // needs them, and a page that cannot be reloaded is a trap.
    if (e->ctrlKey && is(*e, "KeyR")) return false;
    return kp.has_value() || e->code[0] == 'F';
}

EM_BOOL on_key_up(int, const EmscriptenKeyboardEvent* e, void*) {
    if (is(*e, "ShiftLeft")) g_win.left_shift = false;
    if (is(*e, "ShiftRight")) g_win.right_shift = false;
    if (is(*e, "ControlLeft") || is(*e, "ControlRight")) g_win.ctrl = false;
    if (is(*e, "AltLeft") || is(*e, "AltRight")) g_win.alt = false;
    return false;
}

void refresh_title() {
    if (!g_win.note.empty() && now_us() >= g_win.note_until_us) g_win.note.clear();
    std::string t = compose_title(g_win.title_info, g_win.note);
    if (t == g_win.shown_title) return;
    g_win.shown_title = t;
    glim_set_title(t.c_str());
}

} // namespace

bool open(int, bool) {
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, nullptr, true, on_key_down);
    emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, nullptr, true, on_key_up);
    g_win.open = true;
    refresh_title();
    return true;
}

void close() {
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, nullptr, true, nullptr);
    emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, nullptr, true, nullptr);
    glim_set_tone(0);
    g_win = Window{};
}

bool pump() {
    if (!g_win.note.empty()) refresh_title();
    set_toggle_flags(g_win.toggles);
    for (const KeyPress& k : g_win.pending) push_key(k);
    g_win.pending.clear();
    return true;
}

void present() {
    present_rows(screen(), 0, SCREEN_HEIGHT);
}

void present_rows(const Surface& s, int first, int end) {
    if (end <= first) return;
    uint8_t* out = g_win.rgba.data();
    for (int y = first; y < end; ++y)
        for (int x = 0; x < SCREEN_WIDTH; ++x) {
            const uint8_t* c = EGA_PALETTE[s.pixels[y][x] & 0x0F];
            uint8_t* p = out + (size_t(y - first) * SCREEN_WIDTH + x) * 4;
            p[0] = c[0];
            p[1] = c[1];
            p[2] = c[2];
            p[3] = 255;
        }
    glim_put_rows(out, first, end - first);
}

void show(bool visible) {
    glim_show_canvas(visible ? 1 : 0);
}

void set_title_info(const TitleInfo& info) {
    if (info.game == g_win.title_info.game && info.input_mode == g_win.title_info.input_mode)
        return;
    g_win.title_info = info;
    refresh_title();
}

void show_note(const std::string& note, uint64_t seconds) {
    g_win.note = note;
    g_win.note_until_us = now_us() + seconds * 1000000;
    refresh_title();
}

uint8_t held_bits() {
    uint8_t b = 0;
    if (g_win.left_shift) b |= SHIFT_LEFT;
    if (g_win.right_shift) b |= SHIFT_RIGHT;
    if (g_win.ctrl) b |= SHIFT_CTRL;
    if (g_win.alt) b |= SHIFT_ALT;
    return b;
}

void tone(unsigned hz) {
    glim_set_tone(hz);
}

// A delay lasts its time: a key that ends the wait early only ends one step.
void sleep_us(uint64_t us) {
    const uint64_t until = now_us() + us;
    for (uint64_t t = now_us(); t < until; t = now_us())
        glim_wait_ms(static_cast<double>(until - t) / 1000.0);
}

bool wait_for_event_us(uint64_t us) {
    if (g_win.pending.empty()) glim_wait_ms(static_cast<double>(us) / 1000.0);
    return !g_win.pending.empty();
}

uint64_t now_us() {
    return static_cast<uint64_t>(emscripten_get_now() * 1000.0);
}

uint32_t shown_rgb(int x, int y) {
    const uint8_t* c = EGA_PALETTE[screen().pixels[y][x] & 0x0F];
    return uint32_t{c[0]} << 16 | uint32_t{c[1]} << 8 | c[2];
}

} // namespace platform::window
