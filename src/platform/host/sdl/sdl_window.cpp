// The window on the desktop, through SDL: opening and closing it, its
// events and keys, and its waits. Its parts are in this folder
// (sdl_parts.h): the drawing, the speaker, the video start, F12.
#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>

#include "platform/host/host_keys.h"
#include "platform/host/icon_pixels.h"
#include "platform/host/keyboard.h"
#include "platform/host/sdl/sdl_keymap.h"
#include "platform/host/sdl/sdl_parts.h"
#include "platform/host/sdl/x11_wait.h"
#include "platform/host/surface.h"
#include "platform/host/window.h"
#include "platform/host/window_title.h"

namespace platform::window {

namespace {

struct Window {
    SDL_Window* win = nullptr;
    sdl::Drawing drawing;
    void* x_display = nullptr; // the X connection, when the window is on X
    bool fullscreen = false;
    uint8_t toggles = 0;
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
};

Window g_win;

ScaleChoice fitting_scale(int requested) {
    SDL_Rect r{};
    // The drivers that draw nowhere have no desktop to fit: the scale is as asked.
    const char* driver = SDL_GetCurrentVideoDriver();
    const bool offscreen =
        driver && (std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "offscreen") == 0);
    if (offscreen || SDL_GetDisplayUsableBounds(0, &r) != 0) r = SDL_Rect{};
    return choose_scale(requested, r.w, r.h);
}

void set_icon() {
    constexpr int factor = 4, n = ICON_SIZE * factor;
    static uint8_t rgba[n * n * 4];
    icon_rgba(factor, rgba);
    SDL_Surface* s =
        SDL_CreateRGBSurfaceWithFormatFrom(rgba, n, n, 32, n * 4, SDL_PIXELFORMAT_RGBA32);
    if (!s) return;
    SDL_SetWindowIcon(g_win.win, s);
    SDL_FreeSurface(s);
}

void update_toggles() {
    SDL_Keymod m = SDL_GetModState();
    uint8_t t = g_win.toggles & SHIFT_INSERT;
    if (m & KMOD_CAPS) t |= SHIFT_CAPS_LOCK;
    if (m & KMOD_NUM) t |= SHIFT_NUM_LOCK;
    g_win.toggles = t;
    set_toggle_flags(t);
}

void key_down(const SDL_KeyboardEvent& e) {
    SDL_Keymod mod = static_cast<SDL_Keymod>(e.keysym.mod);
    if (e.keysym.scancode == SDL_SCANCODE_RETURN && (mod & KMOD_ALT)) {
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
    update_toggles();
    const uint8_t toggles =
        toggles_after_key(pc_key_for(e.keysym.scancode).scan, held_bits_for(mod), g_win.toggles);
    if (toggles != g_win.toggles) {
        g_win.toggles = toggles;
        set_toggle_flags(toggles);
    }
    // The key symbol too: on Korean layouts the Hangul key sits where Right
    // Alt is and only its symbol tells them apart.
    if (auto kp = translate_host_key(e.keysym.scancode, mod, g_win.toggles, e.keysym.sym))
        push_key(*kp);
}

} // namespace

bool open(int scale, bool fullscreen) {
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // The window surface is kept in the X server's shared memory, not in a
    // GL texture.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (!sdl::display_available()) {
        std::fprintf(stderr, "glimmore: no display to open a window on (DISPLAY and "
                             "WAYLAND_DISPLAY are not set); start it on a desktop, or run "
                             "it with --headless and a key script\n");
        return false;
    }
    if (sdl::start_video() != 0) {
        std::fprintf(stderr, "glimmore: cannot open a window: %s\n", SDL_GetError());
        return false;
    }
    const ScaleChoice fit = fitting_scale(scale);
    if (!fit.warning.empty()) std::fprintf(stderr, "glimmore: %s\n", fit.warning.c_str());
    g_win.win = SDL_CreateWindow("GLIMMORE", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                 SCREEN_WIDTH * fit.scale, SCREEN_HEIGHT * fit.scale,
                                 SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN |
                                     (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0));
    if (!g_win.win) {
        std::fprintf(stderr, "glimmore: cannot open a window: %s\n", SDL_GetError());
        SDL_Quit();
        return false;
    }
    g_win.fullscreen = fullscreen;
    // Below one screen pixel per pixel the picture would be cut.
    SDL_SetWindowMinimumSize(g_win.win, SCREEN_WIDTH, SCREEN_HEIGHT);
    set_icon();
    if (!fit.warning.empty()) show_note("확대 배율 " + std::to_string(fit.scale) + "배로 맞춤", 10);
    refresh_title();
    if (!SDL_GetWindowSurface(g_win.win)) {
        std::fprintf(stderr, "glimmore: cannot draw in the window: %s\n", SDL_GetError());
        close();
        return false;
    }
    g_win.x_display = x11::display_of(g_win.win);
    // Keys are composed by the program itself: keep the desktop's input
    // method out of the way.
    SDL_StopTextInput();
    update_toggles();
    return true;
}

void close() {
    sdl::close_audio();
    sdl::free_drawing(g_win.drawing);
    if (g_win.win) SDL_DestroyWindow(g_win.win);
    g_win = Window{};
    forget_title();
    SDL_Quit();
}

void put_title(const std::string& title) {
    if (g_win.win) SDL_SetWindowTitle(g_win.win, title.c_str());
}

void title_info_changed(const TitleInfo&) {}

bool pump() {
    refresh_note();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
        case SDL_QUIT:
            return false;
        case SDL_KEYDOWN:
            key_down(e.key);
            break;
        case SDL_KEYUP:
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
    present_rows(screen(), 0, SCREEN_HEIGHT);
}

void present_rows(const Surface& s, int first, int end) {
    sdl::draw_rows(g_win.win, g_win.drawing, s, first, end);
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
    sdl::set_tone(hz);
}

void sleep_us(uint64_t us) {
    std::this_thread::sleep_for(std::chrono::microseconds(us));
}

bool wait_for_event_us(uint64_t us) {
    if (us == 0) return true;
    if (SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT)) return true;
    if (g_win.x_display) {
        // On X the wait is one poll of the connection, to the microsecond:
        // nothing else wakes up, and a wait that ends without input needs
        // no event pump after it. Events Xlib has already read (while the
        // picture was sent) count as arrived.
        return x11::wait_for_input_us(g_win.x_display, us);
    }
    // Elsewhere SDL's wait counts whole milliseconds; a shorter wait is a
    // sleep.
    if (us >= 1000) return SDL_WaitEventTimeout(nullptr, static_cast<int>(us / 1000)) != 0;
    sleep_us(us);
    return true;
}

uint64_t now_us() {
    return static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::microseconds>(
                                     std::chrono::steady_clock::now() - g_win.start)
                                     .count());
}

uint32_t shown_rgb(int x, int y) {
    SDL_Surface* ws = g_win.win ? SDL_GetWindowSurface(g_win.win) : nullptr;
    if (!ws || x < 0 || y < 0 || x >= ws->w || y >= ws->h) return 0;
    if (SDL_MUSTLOCK(ws) && SDL_LockSurface(ws) != 0) return 0;
    const uint8_t* p =
        static_cast<const uint8_t*>(ws->pixels) + y * ws->pitch + x * ws->format->BytesPerPixel;
    uint32_t value = 0;
    std::memcpy(&value, p, ws->format->BytesPerPixel);
    if (SDL_MUSTLOCK(ws)) SDL_UnlockSurface(ws);
    uint8_t r, g, b;
    SDL_GetRGB(value, ws->format, &r, &g, &b);
    return (uint32_t{r} << 16) | (uint32_t{g} << 8) | b;
}

} // namespace platform::window

namespace platform::sdl {

SDL_Window* window() {
    return window::g_win.win;
}

} // namespace platform::sdl
