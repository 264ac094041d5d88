// The presenter in a web page: the canvas (#screen), the page's keys and
// Web Audio. Waits give the page its turn (the program runs under ASYNCIFY)
// and end early when a key arrives.
#include <emscripten.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/host/host_internal.h"
#include "platform/host/host_keys.h"
#include "platform/host/keyboard.h"
#include "platform/host/surface.h"
#include "platform/host/transcript_file.h"
#include "platform/host/window.h"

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

// The page's keys, queued by a listener as they come: the physical key's
// name, the layout's name for it, and the held and lock state as bits
// (1 Shift, 2 Ctrl, 4 Alt, 16 Left Shift, 32 Right Shift, 64 Caps Lock,
// 128 Num Lock). The browser's own meaning of a key is cancelled, except
// for reloading (Ctrl+R, and F5 with Shift, Ctrl or Alt), F11 and F12 with
// Shift, Ctrl or Alt; Ctrl+T/W/N never reach a page. F5 alone is the map
// editor's test play and F12 alone the screenshot key, as in the window: a
// reload there would throw away make mode's unsaved work.
EM_JS(void, glim_listen_keys, (int on), {
    if (Module.glimKeyHandler) {
        document.removeEventListener('keydown', Module.glimKeyHandler, true);
        document.removeEventListener('keyup', Module.glimKeyHandler, true);
        Module.glimKeyHandler = null;
    }
    if (!on) return;
    Module.glimKeys = [];
    var shifts = 0;
    Module.glimKeyHandler = function(e) {
        var side = e.code == 'ShiftLeft' ? 16 : e.code == 'ShiftRight' ? 32 : 0;
        if (e.type == 'keyup') {
            shifts &= ~side;
            return;
        }
        shifts |= side;
        if (!e.shiftKey) shifts = 0;
        // The page's own controls keep their keys, and what an input method
        // or a phone's keyboard types is the page's to turn into keys.
        if (Module.glimOwnsKey && !Module.glimOwnsKey(e)) return;
        var held = e.shiftKey || e.ctrlKey || e.altKey;
        var browser = ((e.code == 'F5' || e.code == 'F12') && held) || e.code == 'F11' ||
                      e.metaKey || (e.ctrlKey && e.code == 'KeyR');
        if (browser) return;
        e.preventDefault();
        var bits = (e.shiftKey ? 1 : 0) | (e.ctrlKey ? 2 : 0) | (e.altKey ? 4 : 0) | shifts |
                   (e.getModifierState && e.getModifierState('CapsLock') ? 64 : 0) |
                   (e.getModifierState && e.getModifierState('NumLock') ? 128 : 0);
        Module.glimKeys.push([ e.code, e.key, bits ]);
        if (Module.glimKeySeen) Module.glimKeySeen();
        if (Module.glimWake) Module.glimWake();
    };
    document.addEventListener('keydown', Module.glimKeyHandler, true);
    document.addEventListener('keyup', Module.glimKeyHandler, true);
});

// Offers the file at path (in the program's memory file system) as a
// download named name, then removes it.
EM_JS(void, glim_offer_download, (const char* path, const char* name), {
    var p = UTF8ToString(path);
    var a = document.createElement('a');
    a.href = URL.createObjectURL(new Blob([FS.readFile(p)], {
        type:
            'image/png'
    }));
    a.download = UTF8ToString(name);
    document.body.appendChild(a);
    a.click();
    a.remove();
    FS.unlink(p);
    setTimeout(
        function() { URL.revokeObjectURL(a.href); }, 60000);
});

// The game's text for the page's reader (web/live_text.js): kind 0 is the
// transcript's text, 1 positioned text not yet settled, 2 a highlighted menu
// entry, 3 the input mode ("1" Hangul, "0" English).
EM_JS(void, glim_tell_text, (int kind, const char* utf8, int length), {
    if (Module.glimText) Module.glimText(kind, UTF8ToString(utf8, length));
});

// clang-format off
EM_JS(int, glim_have_page, (), { return typeof document != 'undefined' ? 1 : 0; });
// clang-format on

// The play loop's ticks so far, for the page's measurements.
EM_JS(void, glim_publish_ticks, (double n), { Module.glimTicks = n; });

EM_JS(int, glim_keys_waiting, (), { return Module.glimKeys && Module.glimKeys.length ? 1 : 0; });

// The next queued key into code and key; its bits, or -1 when none waits.
EM_JS(int, glim_next_key, (char* code, int code_len, char* key, int key_len), {
    if (!Module.glimKeys || !Module.glimKeys.length) return -1;
    var k = Module.glimKeys.shift();
    stringToUTF8(k[0], code, code_len);
    stringToUTF8(k[1], key, key_len);
    return k[2];
});

namespace platform::window {

namespace {

struct Window {
    std::vector<KeyPress> pending; // keys that arrived since the last pump
    uint8_t toggles = 0;
    bool left_shift = false, right_shift = false, ctrl = false, alt = false;
    std::vector<uint8_t> rgba = std::vector<uint8_t>(size_t{SCREEN_WIDTH} * SCREEN_HEIGHT * 4);
    int told_mode = -1; // the input mode last told to the page
    bool open = false;
};

Window g_win;
int g_shots = 0; // screenshots offered since the page was loaded

// A key from the page's queue into the pending keys; F12 alone takes a
// screenshot instead.
void take_key(const char* code, const char* key, int bits) {
    if (std::strcmp(code, "F12") == 0 && !(bits & 0x07)) {
        take_screenshot();
        return;
    }
    g_win.left_shift = bits & 0x10;
    g_win.right_shift = bits & 0x20;
    g_win.ctrl = bits & 0x02;
    g_win.alt = bits & 0x04;
    uint8_t held = 0;
    if (bits & 0x01) held |= (bits & 0x30) == 0x20 ? SHIFT_RIGHT : SHIFT_LEFT;
    if (bits & 0x20 && bits & 0x10) held |= SHIFT_RIGHT;
    if (bits & 0x02) held |= SHIFT_CTRL;
    if (bits & 0x04) held |= SHIFT_ALT;
    uint8_t toggles = g_win.toggles & SHIFT_INSERT;
    if (bits & 0x40) toggles |= SHIFT_CAPS_LOCK;
    if (bits & 0x80) toggles |= SHIFT_NUM_LOCK;
    toggles = toggles_after_key(pc_key_for_code(code).scan, held, toggles);
    g_win.toggles = toggles;
    if (auto kp = translate_web_key(code, key, held, toggles)) g_win.pending.push_back(*kp);
}

// Takes what the page's key handler queued (the handler itself never calls
// into the program, which may be suspended in a wait).
void take_queued_keys() {
    char code[32], key[32];
    for (int bits; (bits = glim_next_key(code, sizeof code, key, sizeof key)) >= 0;)
        take_key(code, key, bits);
}

void tell_text(TranscriptPiece piece, const char* utf8, size_t length) {
    glim_tell_text(static_cast<int>(piece), utf8, static_cast<int>(length));
}

} // namespace

bool open(int, bool) {
    // Under node there is no page to show the screen in.
    if (!glim_have_page()) {
        std::fprintf(stderr, "glimmore: no display to open a window on (this build runs in a web "
                             "page, or with --headless and a key script)\n");
        return false;
    }
    glim_listen_keys(1);
    set_transcript_mirror(tell_text);
    g_win.open = true;
    refresh_title();
    return true;
}

// F12: the screen as shotNNNN.png (numbered from 1 in each page), offered
// as a download, since the working folder in the browser is out of the
// user's sight. The title names the file for a few seconds.
void take_screenshot() {
    char name[32];
    std::snprintf(name, sizeof name, "shot%04d.png", ++g_shots);
    const std::string path = std::string("/tmp/") + name;
    if (write_screenshot_png(path.c_str(), screen())) {
        glim_offer_download(path.c_str(), name);
        show_note(std::string("스크린샷 ") + name + " 내려받기", 6);
        return;
    }
    std::fprintf(stderr, "glimmore: cannot write a screenshot: %s\n", std::strerror(errno));
    show_note("스크린샷을 만들지 못했습니다", 10);
}

void close() {
    glim_listen_keys(0);
    set_transcript_mirror(nullptr);
    glim_set_tone(0);
    g_win = Window{};
    forget_title();
}

bool pump() {
    refresh_note();
    take_queued_keys();
    glim_publish_ticks(static_cast<double>(detail::ticks_taken()));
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

void put_title(const std::string& title) {
    glim_set_title(title.c_str());
}

// The page's live log is told when the input mode changes.
void title_info_changed(const TitleInfo& info) {
    if (info.input_mode != g_win.told_mode && info.input_mode >= 0) {
        g_win.told_mode = info.input_mode;
        glim_tell_text(3, info.input_mode ? "1" : "0", 1);
    }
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

// Only these waits mean the program looks for keys (sleep_us is a delay):
// the page counts them and says when one is on, so a test knows when a key
// will be taken.
bool wait_for_event_us(uint64_t us) {
    tell_held_transcript_text();
    EM_ASM({
        Module.glimKeyWaits = (Module.glimKeyWaits || 0) + 1;
        Module.glimInKeyWait = true;
    });
    if (!glim_keys_waiting()) glim_wait_ms(static_cast<double>(us) / 1000.0);
    EM_ASM({ Module.glimInKeyWait = false; });
    return glim_keys_waiting();
}

uint64_t now_us() {
    return static_cast<uint64_t>(emscripten_get_now() * 1000.0);
}

uint32_t shown_rgb(int x, int y) {
    const uint8_t* c = EGA_PALETTE[screen().pixels[y][x] & 0x0F];
    return uint32_t{c[0]} << 16 | uint32_t{c[1]} << 8 | c[2];
}

} // namespace platform::window
