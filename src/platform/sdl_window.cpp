/*
 * Presents the shared screen in an SDL window, feeds its key presses to the keyboard queue and
 * plays speaker tones. open() builds the window hidden and show() reveals it; after that pump()
 * handles events and present() draws, both working on the one g_win. Sound runs apart from this:
 * SDL calls the audio callback on its own thread, and tone() reaches it through an atomic
 * frequency. close() also copes with a partly opened window, and open() relies on that when no
 * renderer can be made.
 */
#include <SDL.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <string>
#include <thread>

#include "platform/host_keys.h"
#include "platform/keyboard.h"
#include "platform/sdl_keymap.h"
#include "platform/surface.h"
#include "platform/window.h"

namespace platform::window {

namespace {

struct Window {
    SDL_Window* win = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    SDL_AudioDeviceID audio = 0;
    int audio_rate = 44100;
    bool fullscreen = false;
    // SHIFT_* lock bits. Insert is kept only here, while Caps Lock and Num Lock are read again
    // from SDL.
    uint8_t toggles = 0;
    uint32_t argb[16];
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
};

Window g_win;
std::atomic<unsigned> g_tone_hz{0};

// A soft square wave: low level, edges rounded by a one-pole filter so the
// speaker tones do not bite on modern headphones.
void audio_callback(void*, Uint8* stream, int len) {
    // Both values last between calls, so the wave runs on without a jump from one buffer to the
    // next.
    static double phase = 0, smooth = 0;
    auto* out = reinterpret_cast<int16_t*>(stream);
    int n = len / 2;
    unsigned hz = g_tone_hz.load();
    for (int i = 0; i < n; ++i) {
        double target = 0;
        if (hz) {
            // phase is the fraction of a cycle done. At 441 Hz and 44100 samples a second it grows
            // by 0.01, so a cycle takes about 100 samples, half high and half low.
            phase += static_cast<double>(hz) / g_win.audio_rate;
            if (phase >= 1) phase -= std::floor(phase);
            target = phase < 0.5 ? 1 : -1;
        }
        // Each sample covers a fifth of the remaining distance: from 0 towards 1 it goes 0.2,
        // 0.36, 0.488. With hz at 0 the target is 0, so a tone fades out instead of clicking.
        smooth += (target - smooth) * 0.2;
        out[i] = static_cast<int16_t>(smooth * 3000);
    }
}

void open_audio() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
    SDL_AudioSpec want{}, have{};
    want.freq = 44100;
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = 1024;
    want.callback = audio_callback;
    g_win.audio = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (g_win.audio) {
        // The device opens paused, so the rate is in place before the callback first runs.
        g_win.audio_rate = have.freq;
        SDL_PauseAudioDevice(g_win.audio, 0);
    }
}

int fitting_scale() {
    SDL_Rect r;
    if (SDL_GetDisplayUsableBounds(0, &r) != 0) return 1;
    // The largest whole scale that leaves 16 pixels of width and 64 of height spare. A usable area
    // of 1920 x 1040 gives min(2, 2) = 2; a small display still gets 1.
    int s = std::min((r.w - 16) / SCREEN_WIDTH, (r.h - 64) / SCREEN_HEIGHT);
    return s < 1 ? 1 : s;
}

void take_screenshot() {
    char name[32];
    for (int i = 1; i < 10000; ++i) {
        std::snprintf(name, sizeof name, "shot%04d.png", i);
        // A name that opens is taken, so the first free number is used and no earlier shot is
        // overwritten. With all 9999 taken, nothing is written.
        if (FILE* f = std::fopen(name, "rb")) {
            std::fclose(f);
            continue;
        }
        if (write_screenshot_png(name, screen()))
            std::fprintf(stderr, "glimmore: wrote %s\n", name);
        return;
    }
}

void update_toggles() {
    SDL_Keymod m = SDL_GetModState();
    // SDL's modifier state has no Insert toggle, so that bit is carried over from the last value.
    uint8_t t = g_win.toggles & SHIFT_INSERT;
    if (m & KMOD_CAPS) t |= SHIFT_CAPS_LOCK;
    if (m & KMOD_NUM) t |= SHIFT_NUM_LOCK;
    g_win.toggles = t;
    set_toggle_flags(t);
}

void key_down(const SDL_KeyboardEvent& e) {
    SDL_Keymod mod = static_cast<SDL_Keymod>(e.keysym.mod);
    if (e.keysym.scancode == SDL_SCANCODE_RETURN && (mod & KMOD_ALT)) {
        // Auto-repeat must not flip the mode again, yet the repeated key is still swallowed here
        // and never reaches the program.
        if (!e.repeat) {
            g_win.fullscreen = !g_win.fullscreen;
            SDL_SetWindowFullscreen(g_win.win,
                                    g_win.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
        }
        return;
    }
    if (e.keysym.scancode == SDL_SCANCODE_F12 && !(mod & (KMOD_CTRL | KMOD_ALT | KMOD_SHIFT))) {
        if (!e.repeat) take_screenshot();
        return;
    }
    // The locks are brought up to date before the key is translated, because the translation
    // depends on them.
    update_toggles();
    PcKey k = pc_key_for(e.keysym.scancode);
    if (k.scan == scan::INS && !(held_bits_for(mod) & (SHIFT_CTRL | SHIFT_ALT))) {
        g_win.toggles ^= SHIFT_INSERT;
        set_toggle_flags(g_win.toggles);
    }
    if (auto kp = translate_host_key(e.keysym.scancode, mod, g_win.toggles)) push_key(*kp);
}

} // namespace

bool open(int scale, bool fullscreen) {
    // Nearest-pixel scaling; set before the texture is created, which is when SDL reads this hint.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "glimmore: cannot open a window: %s\n", SDL_GetError());
        return false;
    }
    if (scale <= 0) scale = fitting_scale();
    g_win.win = SDL_CreateWindow("GLIMMORE", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                 SCREEN_WIDTH * scale, SCREEN_HEIGHT * scale,
                                 SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN |
                                     (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0));
    if (!g_win.win) {
        std::fprintf(stderr, "glimmore: cannot open a window: %s\n", SDL_GetError());
        SDL_Quit();
        return false;
    }
    g_win.fullscreen = fullscreen;
    g_win.renderer = SDL_CreateRenderer(g_win.win, -1, SDL_RENDERER_PRESENTVSYNC);
    // Without a vsynced renderer, whichever one SDL can supply will do.
    if (!g_win.renderer) g_win.renderer = SDL_CreateRenderer(g_win.win, -1, 0);
    if (!g_win.renderer) {
        std::fprintf(stderr, "glimmore: cannot draw in the window: %s\n", SDL_GetError());
        close();
        return false;
    }
    SDL_RenderSetLogicalSize(g_win.renderer, SCREEN_WIDTH, SCREEN_HEIGHT);
    // Whole-number scaling keeps pixels square and even; the rest of the window stays as black
    // borders.
    SDL_RenderSetIntegerScale(g_win.renderer, SDL_TRUE);
    g_win.texture = SDL_CreateTexture(g_win.renderer, SDL_PIXELFORMAT_ARGB8888,
                                      SDL_TEXTUREACCESS_STREAMING, SCREEN_WIDTH, SCREEN_HEIGHT);
    // Packs the palette once for present(): colour 6 (AA, 55, 00) becomes 0xFFAA5500.
    for (int i = 0; i < 16; ++i)
        g_win.argb[i] = 0xFF000000u | (uint32_t{EGA_PALETTE[i][0]} << 16) |
                        (uint32_t{EGA_PALETTE[i][1]} << 8) | EGA_PALETTE[i][2];
    // Keys are composed by the program itself: keep the desktop's input
    // method out of the way.
    SDL_StopTextInput();
    update_toggles();
    return true;
}

void close() {
    // Audio goes first, since its callback reads g_win, which is reset below. The others go in
    // reverse order of creation.
    if (g_win.audio) SDL_CloseAudioDevice(g_win.audio);
    if (g_win.texture) SDL_DestroyTexture(g_win.texture);
    if (g_win.renderer) SDL_DestroyRenderer(g_win.renderer);
    if (g_win.win) SDL_DestroyWindow(g_win.win);
    // This also restarts the clock that now_us() counts from.
    g_win = Window{};
    SDL_Quit();
}

bool pump() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
        case SDL_QUIT:
            return false;
        case SDL_KEYDOWN:
            key_down(e.key);
            break;
        case SDL_KEYUP:
            // A release queues no key; held keys are asked for through held_bits().
            update_toggles();
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_EXPOSED ||
                e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                present();
            break;
        default:
            break;
        }
    }
    return true;
}

void present() {
    if (!g_win.texture) return;
    void* pixels;
    int pitch;
    if (SDL_LockTexture(g_win.texture, nullptr, &pixels, &pitch) != 0) return;
    const Surface& s = screen();
    for (int y = 0; y < SCREEN_HEIGHT; ++y) {
        // pitch is in bytes and may be more than the 2560 that a row of pixels takes, so rows are
        // stepped by it.
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(pixels) + y * pitch);
        for (int x = 0; x < SCREEN_WIDTH; ++x) row[x] = g_win.argb[s.pixels[y][x] & 0x0F];
    }
    SDL_UnlockTexture(g_win.texture);
    SDL_SetRenderDrawColor(g_win.renderer, 0, 0, 0, 255);
    SDL_RenderClear(g_win.renderer);
    SDL_RenderCopy(g_win.renderer, g_win.texture, nullptr, nullptr);
    SDL_RenderPresent(g_win.renderer);
}

void show(bool visible) {
    if (!g_win.win) return;
    if (visible)
        SDL_ShowWindow(g_win.win);
    else
        SDL_HideWindow(g_win.win);
}

uint8_t held_bits() {
    return held_bits_for(SDL_GetModState());
}

void tone(unsigned hz) {
    // The audio device opens with the first tone: a program that never
    // beeps never touches the sound system.
    static bool tried = false;
    if (hz && !tried) {
        tried = true;
        open_audio();
    }
    g_tone_hz.store(hz);
}

void sleep_us(uint64_t us) {
    std::this_thread::sleep_for(std::chrono::microseconds(us));
}

void wait_for_event_us(uint64_t us) {
    // The null pointer leaves the event queued for pump(). Time is cut to whole milliseconds: 2500
    // us waits at most 2, and under 1000 us only checks.
    SDL_WaitEventTimeout(nullptr, static_cast<int>(us / 1000));
}

uint64_t now_us() {
    return static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::microseconds>(
                                     std::chrono::steady_clock::now() - g_win.start)
                                     .count());
}

} // namespace platform::window
