// The screen drawn into the SDL window's surface (shared memory with the X
// server, no GPU and no GL stack: an indexed 640 x 480 screen needs nothing
// more, and it starts and presents faster that way).
#include <algorithm>
#include <cstring>

#include "platform/host/sdl/sdl_parts.h"

namespace platform::sdl {

namespace {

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
void start_drawing(Drawing& d, SDL_Surface* ws) {
    SDL_FillRect(ws, nullptr, SDL_MapRGB(ws->format, 0, 0, 0));
    for (int i = 0; i < 16; ++i)
        d.mapped[i] =
            SDL_MapRGB(ws->format, EGA_PALETTE[i][0], EGA_PALETTE[i][1], EGA_PALETTE[i][2]);
    d.drawn_surface = ws;
    d.drawn_w = ws->w;
    d.drawn_h = ws->h;
    d.drawn_format = ws->format->format;
}

// Rows [first, end) of the screen into a 32-bit window surface, each pixel
// repeated `scale` times across and each row `scale` times down.
void draw_rows_32(const Drawing& d, const Surface& s, SDL_Surface* ws, const Layout& l, int first,
                  int end) {
    const int width = std::min(SCREEN_WIDTH * l.scale, ws->w - l.left);
    for (int y = first; y < end; ++y) {
        const int top = l.top + y * l.scale;
        if (top >= ws->h) break;
        auto* out =
            reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(ws->pixels) + top * ws->pitch) +
            l.left;
        const uint8_t* in = s.pixels[y];
        if (l.scale == 1) {
            for (int x = 0; x < width; ++x) out[x] = d.mapped[in[x] & 0x0F];
        } else {
            int x = 0;
            for (int sx = 0; x < width; ++sx) {
                const uint32_t c = d.mapped[in[sx] & 0x0F];
                for (int r = 0; r < l.scale && x < width; ++r) out[x++] = c;
            }
        }
        for (int r = 1; r < l.scale && top + r < ws->h; ++r)
            std::memcpy(static_cast<uint8_t*>(ws->pixels) + (top + r) * ws->pitch + l.left * 4, out,
                        static_cast<size_t>(width) * 4);
    }
}

// Other window formats: through a 32-bit copy that SDL converts and scales.
void draw_rows_converted(Drawing& d, const Surface& s, SDL_Surface* ws, const Layout& l, int first,
                         int end) {
    if (!d.staging) {
        d.staging = SDL_CreateRGBSurfaceWithFormat(0, SCREEN_WIDTH, SCREEN_HEIGHT, 32,
                                                   SDL_PIXELFORMAT_XRGB8888);
        if (!d.staging) return;
    }
    uint32_t mapped[16];
    for (int i = 0; i < 16; ++i)
        mapped[i] =
            SDL_MapRGB(d.staging->format, EGA_PALETTE[i][0], EGA_PALETTE[i][1], EGA_PALETTE[i][2]);
    for (int y = first; y < end; ++y) {
        auto* out = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(d.staging->pixels) +
                                                y * d.staging->pitch);
        for (int x = 0; x < SCREEN_WIDTH; ++x) out[x] = mapped[s.pixels[y][x] & 0x0F];
    }
    SDL_Rect from = {0, first, SCREEN_WIDTH, end - first};
    SDL_Rect to = {l.left, l.top + first * l.scale, SCREEN_WIDTH * l.scale,
                   (end - first) * l.scale};
    SDL_BlitScaled(d.staging, &from, ws, &to);
}

} // namespace

void draw_rows(SDL_Window* win, Drawing& d, const Surface& s, int first, int end) {
    SDL_Surface* ws = win ? SDL_GetWindowSurface(win) : nullptr;
    if (!ws) return;
    if (ws != d.drawn_surface || ws->w != d.drawn_w || ws->h != d.drawn_h ||
        ws->format->format != d.drawn_format) {
        start_drawing(d, ws);
        first = 0;
        end = SCREEN_HEIGHT;
    }
    const Layout l = layout_for(ws->w, ws->h);
    if (SDL_MUSTLOCK(ws) && SDL_LockSurface(ws) != 0) return;
    if (ws->format->BytesPerPixel == 4) {
        draw_rows_32(d, s, ws, l, first, end);
        if (SDL_MUSTLOCK(ws)) SDL_UnlockSurface(ws);
    } else {
        if (SDL_MUSTLOCK(ws)) SDL_UnlockSurface(ws);
        draw_rows_converted(d, s, ws, l, first, end);
    }
    SDL_Rect band = {0, l.top + first * l.scale, ws->w, (end - first) * l.scale};
    if (band.y + band.h > ws->h) band.h = ws->h - band.y;
    if (band.h > 0) SDL_UpdateWindowSurfaceRects(win, &band, 1);
}

void free_drawing(Drawing& d) {
    if (d.staging) SDL_FreeSurface(d.staging);
    d = Drawing{};
}

} // namespace platform::sdl
