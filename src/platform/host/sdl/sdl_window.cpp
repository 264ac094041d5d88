#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>

#include "platform/host/host_keys.h"
#include "platform/host/icon_pixels.h"
#include "platform/host/keyboard.h"
#include "platform/host/sdl/sdl_keymap.h"
#include "platform/host/sdl/x11_wait.h"
#include "platform/host/surface.h"
#include "platform/host/window.h"
#include "platform/host/window_title.h"
#include "platform/os/display.h"
#include "platform/os/environment.h"
#include "platform/os/files.h"
#include "platform/os/paths.h"

namespace platform::window {

namespace {

// The window is drawn through SDL's plain window surface (shared memory
// with the X server, no GPU and no GL stack): an indexed 640 x 480 screen
// needs nothing more, and it starts and presents faster that way.
struct Window {
    SDL_Window* win = nullptr;
    // What the window surface was last drawn for: when the surface, its size
    // or its format changes, the whole window is drawn again.
    SDL_Surface* drawn_surface = nullptr;
    int drawn_w = 0, drawn_h = 0;
    uint32_t drawn_format = 0;
    uint32_t mapped[16];            // the palette in the window surface's format
    SDL_Surface* staging = nullptr; // for window surfaces that are not 32-bit
    void* x_display = nullptr;      // the X connection, when the window is on X
    SDL_AudioDeviceID audio = 0;
    int audio_rate = 44100;
    bool fullscreen = false;
    uint8_t toggles = 0;
    bool audio_tried = false;              // the first tone tried to open the audio device
    double wave_phase = 0, wave_level = 0; // the audio callback's square wave
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
    TitleInfo title_info;
    std::string note; // a passing word in the title (a screenshot written)
    uint64_t note_until_us = 0;
    std::string shown_title;
};

Window g_win;
std::atomic<unsigned> g_tone_hz{0};

// A soft square wave: low level, edges rounded by a one-pole filter so the
// speaker tones do not bite on modern headphones.
void audio_callback(void*, Uint8* stream, int len) {
    double& phase = g_win.wave_phase;
    double& smooth = g_win.wave_level;
    auto* out = reinterpret_cast<int16_t*>(stream);
    int n = len / 2;
    unsigned hz = g_tone_hz.load();
    for (int i = 0; i < n; ++i) {
        double target = 0;
        if (hz) {
            phase += static_cast<double>(hz) / g_win.audio_rate;
            if (phase >= 1) phase -= std::floor(phase);
            target = phase < 0.5 ? 1 : -1;
        }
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
        g_win.audio_rate = have.freq;
        SDL_PauseAudioDevice(g_win.audio, 0);
    }
}

ScaleChoice fitting_scale(int requested) {
    SDL_Rect r{};
    // The drivers that draw nowhere have no desktop to fit: the scale is as asked.
    const char* driver = SDL_GetCurrentVideoDriver();
    const bool offscreen =
        driver && (std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "offscreen") == 0);
    if (offscreen || SDL_GetDisplayUsableBounds(0, &r) != 0) r = SDL_Rect{};
    return choose_scale(requested, r.w, r.h);
}

void refresh_title() {
    if (!g_win.win) return;
    if (!g_win.note.empty() && now_us() >= g_win.note_until_us) g_win.note.clear();
    std::string t = compose_title(g_win.title_info, g_win.note);
    if (t == g_win.shown_title) return;
    g_win.shown_title = t;
    SDL_SetWindowTitle(g_win.win, t.c_str());
}

void set_note(const std::string& note, uint64_t seconds) {
    g_win.note = note;
    g_win.note_until_us = now_us() + seconds * 1000000;
    refresh_title();
}

} // namespace

// F12: shotNNNN.png in the working folder. The title names the file for a
// few seconds; a failure is said in the title and in a message box, since a
// program started from a launcher has no standard error to read.
void take_screenshot() {
    char name[32];
    int i = 1;
    for (; i < 10000; ++i) {
        std::snprintf(name, sizeof name, "shot%04d.png", i);
        if (!os::path_exists(name)) break;
    }
    const std::string folder = os::current_folder();
    if (i < 10000 && write_screenshot_png(name, screen())) {
        std::fprintf(stderr, "glimmore: wrote %s\n",
                     os::utf8_of(os::path_of(folder) / name).c_str());
        set_note(std::string("스크린샷 ") + name + " 저장: " + folder, 6);
        return;
    }
    const std::string why = i < 10000 ? std::strerror(errno) : "shot0001..shot9999 all exist";
    std::fprintf(stderr, "glimmore: cannot write a screenshot in %s: %s\n", folder.c_str(),
                 why.c_str());
    set_note("스크린샷을 저장하지 못했습니다: " + why, 10);
    // The box goes with a window on the screen: the dummy driver shows none
    // (and on Windows the box would still open, and wait for a click).
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver && std::strcmp(driver, "dummy") == 0) return;
    const std::string text = "스크린샷을 저장하지 못했습니다.\n" + folder + "\n" + why;
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "GLIMMORE", text.c_str(), g_win.win);
}

namespace {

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

// A variable of the environment that is set and not empty.
bool set_in_environment(const char* name) {
    const std::optional<std::string> v = os::environment(name);
    return v && !v->empty();
}

// Is there a session bus to talk to without starting one?
bool session_bus_reachable() {
    if (set_in_environment("DBUS_SESSION_BUS_ADDRESS")) return true;
    const std::optional<std::string> runtime = os::environment("XDG_RUNTIME_DIR");
    std::error_code ec;
    return runtime && !runtime->empty() &&
           std::filesystem::exists(os::path_of(*runtime) / "bus", ec);
}

// SDL's video start. The program composes every key itself and takes no
// text from an input method, so two costly parts of that start are kept
// out: the X input method's reading of the locale's whole compose table
// (about half of the start-up's CPU), and, when no session bus is running,
// the bus library's attempt to launch one for the input method's sake (a
// fork and a search of PATH, and on desktops with the launcher installed a
// bus daemon left running after the program ends).
int start_video() {
    // Set for this stretch only, so nothing later, nor a program started
    // from here, sees the change.
    os::ScopedEnvironment no_compose("XCOMPOSEFILE", "/dev/null");
    std::optional<os::ScopedEnvironment> no_bus_launch;
    if (!session_bus_reachable()) no_bus_launch.emplace("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    return SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

// Without a display SDL may wait or fall back to a console driver that shows
// nothing: say so at once instead. SDL_VIDEODRIVER set by hand is obeyed.
bool display_available() {
    return set_in_environment("SDL_VIDEODRIVER") || os::display_named();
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
    PcKey k = pc_key_for(e.keysym.scancode);
    if (k.scan == scan::INS && !(held_bits_for(mod) & (SHIFT_CTRL | SHIFT_ALT))) {
        g_win.toggles ^= SHIFT_INSERT;
        set_toggle_flags(g_win.toggles);
    }
    // The key symbol too: on Korean layouts the Hangul key sits where Right
    // Alt is and only its symbol tells them apart.
    if (auto kp = translate_host_key(e.keysym.scancode, mod, g_win.toggles, e.keysym.sym))
        push_key(*kp);
}

// Where the screen stands in a window surface: the largest integer scale
// that fits (at least 1, cut at the edges below that), centred.
struct Layout {
    int scale, left, top;
};

Layout layout_for(int w, int h) {
    int scale = std::min(w / SCREEN_WIDTH, h / SCREEN_HEIGHT);
    if (scale < 1) scale = 1;
    return {scale, std::max(0, (w - SCREEN_WIDTH * scale) / 2),
            std::max(0, (h - SCREEN_HEIGHT * scale) / 2)};
}

// A new window surface (first use, resized, full screen): clear it to the
// black border and map the palette into its format.
void start_drawing(SDL_Surface* ws) {
    SDL_FillRect(ws, nullptr, SDL_MapRGB(ws->format, 0, 0, 0));
    for (int i = 0; i < 16; ++i)
        g_win.mapped[i] =
            SDL_MapRGB(ws->format, EGA_PALETTE[i][0], EGA_PALETTE[i][1], EGA_PALETTE[i][2]);
    g_win.drawn_surface = ws;
    g_win.drawn_w = ws->w;
    g_win.drawn_h = ws->h;
    g_win.drawn_format = ws->format->format;
}

// Rows [first, end) of the screen into a 32-bit window surface, each pixel
// repeated `scale` times across and each row `scale` times down.
void draw_rows_32(const Surface& s, SDL_Surface* ws, const Layout& l, int first, int end) {
    const int width = std::min(SCREEN_WIDTH * l.scale, ws->w - l.left);
    for (int y = first; y < end; ++y) {
        const int top = l.top + y * l.scale;
        if (top >= ws->h) break;
        auto* out =
            reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(ws->pixels) + top * ws->pitch) +
            l.left;
        const uint8_t* in = s.pixels[y];
        if (l.scale == 1) {
            for (int x = 0; x < width; ++x) out[x] = g_win.mapped[in[x] & 0x0F];
        } else {
            int x = 0;
            for (int sx = 0; x < width; ++sx) {
                const uint32_t c = g_win.mapped[in[sx] & 0x0F];
                for (int r = 0; r < l.scale && x < width; ++r) out[x++] = c;
            }
        }
        for (int r = 1; r < l.scale && top + r < ws->h; ++r)
            std::memcpy(static_cast<uint8_t*>(ws->pixels) + (top + r) * ws->pitch + l.left * 4, out,
                        static_cast<size_t>(width) * 4);
    }
}

// Other window formats: through a 32-bit copy that SDL converts and scales.
void draw_rows_converted(const Surface& s, SDL_Surface* ws, const Layout& l, int first, int end) {
    if (!g_win.staging) {
        g_win.staging = SDL_CreateRGBSurfaceWithFormat(0, SCREEN_WIDTH, SCREEN_HEIGHT, 32,
                                                       SDL_PIXELFORMAT_XRGB8888);
        if (!g_win.staging) return;
    }
    uint32_t mapped[16];
    for (int i = 0; i < 16; ++i)
        mapped[i] = SDL_MapRGB(g_win.staging->format, EGA_PALETTE[i][0], EGA_PALETTE[i][1],
                               EGA_PALETTE[i][2]);
    for (int y = first; y < end; ++y) {
        auto* out = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(g_win.staging->pixels) +
                                                y * g_win.staging->pitch);
        for (int x = 0; x < SCREEN_WIDTH; ++x) out[x] = mapped[s.pixels[y][x] & 0x0F];
    }
    SDL_Rect from = {0, first, SCREEN_WIDTH, end - first};
    SDL_Rect to = {l.left, l.top + first * l.scale, SCREEN_WIDTH * l.scale,
                   (end - first) * l.scale};
    SDL_BlitScaled(g_win.staging, &from, ws, &to);
}

} // namespace

bool open(int scale, bool fullscreen) {
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // The window surface is kept in the X server's shared memory, not in a
    // GL texture.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (!display_available()) {
        std::fprintf(stderr, "glimmore: no display to open a window on (DISPLAY and "
                             "WAYLAND_DISPLAY are not set); start it on a desktop, or run "
                             "it with --headless and a key script\n");
        return false;
    }
    if (start_video() != 0) {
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
    if (!fit.warning.empty()) set_note("확대 배율 " + std::to_string(fit.scale) + "배로 맞춤", 10);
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
    if (g_win.audio) SDL_CloseAudioDevice(g_win.audio);
    if (g_win.staging) SDL_FreeSurface(g_win.staging);
    if (g_win.win) SDL_DestroyWindow(g_win.win);
    g_win = Window{};
    g_tone_hz.store(0);
    SDL_Quit();
}

void set_title_info(const TitleInfo& info) {
    if (info == g_win.title_info) return;
    g_win.title_info = info;
    refresh_title();
}

void show_note(const std::string& note, uint64_t seconds) {
    set_note(note, seconds);
}

bool pump() {
    if (!g_win.note.empty()) refresh_title();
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
    SDL_Surface* ws = g_win.win ? SDL_GetWindowSurface(g_win.win) : nullptr;
    if (!ws) return;
    if (ws != g_win.drawn_surface || ws->w != g_win.drawn_w || ws->h != g_win.drawn_h ||
        ws->format->format != g_win.drawn_format) {
        start_drawing(ws);
        first = 0;
        end = SCREEN_HEIGHT;
    }
    const Layout l = layout_for(ws->w, ws->h);
    if (SDL_MUSTLOCK(ws) && SDL_LockSurface(ws) != 0) return;
    if (ws->format->BytesPerPixel == 4) {
        draw_rows_32(s, ws, l, first, end);
        if (SDL_MUSTLOCK(ws)) SDL_UnlockSurface(ws);
    } else {
        if (SDL_MUSTLOCK(ws)) SDL_UnlockSurface(ws);
        draw_rows_converted(s, ws, l, first, end);
    }
    SDL_Rect band = {0, l.top + first * l.scale, ws->w, (end - first) * l.scale};
    if (band.y + band.h > ws->h) band.h = ws->h - band.y;
    if (band.h > 0) SDL_UpdateWindowSurfaceRects(g_win.win, &band, 1);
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
    if (hz && !g_win.audio_tried) {
        g_win.audio_tried = true;
        open_audio();
    }
    g_tone_hz.store(hz);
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

std::string title() {
    return g_win.shown_title;
}

} // namespace platform::window
