#include "console/ega_device.h"

#include "console/glyph_devices.h"
#include "platform/host/surface.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

namespace console {

namespace {

constexpr int W = platform::SCREEN_WIDTH;
constexpr int H = platform::SCREEN_HEIGHT;
constexpr int GLYPH_ROWS = 16;

// For each glyph byte, the eight pixel bytes of its row as one word: 0xFF
// where the bit is set, leftmost pixel (most significant bit) first in memory.
static_assert(std::endian::native == std::endian::little);
constexpr std::array<uint64_t, 256> make_expand() {
    std::array<uint64_t, 256> t{};
    for (int b = 0; b < 256; ++b) {
        // Byte i of the word is pixel i in memory on the little-endian
        // machines the program runs on (x86, WebAssembly).
        uint64_t w = 0;
        for (int i = 0; i < 8; ++i)
            if (b & (0x80 >> i)) w |= uint64_t{0xFF} << (8 * i);
        t[b] = w;
    }
    return t;
}
constexpr auto EXPAND = make_expand();

// The display takes the low four bits of a colour, as the EGA's colour logic does.
inline uint8_t colour_of(int colour) {
    return static_cast<uint8_t>(colour & 0x0F);
}
inline uint64_t splat(uint8_t colour) {
    return 0x0101010101010101ULL * colour;
}

// A glyph of 16 rows of Bytes bytes at (x, y). On the screen as a whole it is
// written eight pixels at a time; over an edge pixel by pixel, clipped.
template <bool Opaque, int Bytes> void blit(int x, int y, const uint8_t* glyph, int fg, int bg) {
    const uint8_t f = colour_of(fg), b = colour_of(bg);
    if (x >= 0 && y >= 0 && x + 8 * Bytes <= W && y + GLYPH_ROWS <= H) {
        const uint64_t f8 = splat(f), b8 = splat(b);
        uint8_t* p = platform::screen_area(x, y, x + 8 * Bytes, y + GLYPH_ROWS);
        for (int r = 0; r < GLYPH_ROWS; ++r, p += W) {
            for (int k = 0; k < Bytes; ++k) {
                const uint64_t m = EXPAND[glyph[r * Bytes + k]];
                uint64_t under = b8;
                if constexpr (!Opaque) std::memcpy(&under, p + 8 * k, sizeof under);
                const uint64_t v = (m & f8) | (~m & under);
                std::memcpy(p + 8 * k, &v, sizeof v);
            }
        }
    } else {
        auto& px = platform::screen().pixels;
        for (int r = 0; r < GLYPH_ROWS; ++r) {
            const int yy = y + r;
            if (yy < 0 || yy >= H) continue;
            for (int c = 0; c < 8 * Bytes; ++c) {
                const int xx = x + c;
                if (xx < 0 || xx >= W) continue;
                const bool set = glyph[r * Bytes + c / 8] & (0x80 >> (c % 8));
                if (set)
                    px[yy][xx] = f;
                else if (Opaque)
                    px[yy][xx] = b;
            }
        }
    }
    platform::mark_screen_changed();
}

// The same with every glyph pixel a block of the text scale, clipped to the
// screen by whole spans so that a large scale costs no more than the screen.
template <bool Opaque>
void blit_scaled(int x, int y, const uint8_t* glyph, int bytes_per_row, int fg, int bg) {
    const uint8_t f = colour_of(fg), b = colour_of(bg);
    const int sh = std::max<int>(1, text_scale().horizontal);
    const int sv = std::max<int>(1, text_scale().vertical);
    auto& px = platform::screen().pixels;
    for (int r = 0; r < GLYPH_ROWS; ++r) {
        const int y0 = std::max(0, y + r * sv), y1 = std::min(H, y + (r + 1) * sv);
        for (int c = 0; c < 8 * bytes_per_row; ++c) {
            const bool set = glyph[r * bytes_per_row + c / 8] & (0x80 >> (c % 8));
            if (!set && !Opaque) continue;
            const int x0 = std::max(0, x + c * sh), x1 = std::min(W, x + (c + 1) * sh);
            if (x0 >= x1) continue;
            for (int yy = y0; yy < y1; ++yy) std::memset(&px[yy][x0], set ? f : b, x1 - x0);
        }
    }
    platform::mark_screen_changed();
}

} // namespace

void ega_fill_rect(int x, int y, int width, int height, int colour) {
    const int x0 = std::max(0, x), x1 = std::min(W, x + width);
    const int y0 = std::max(0, y), y1 = std::min(H, y + height);
    if (x0 >= x1) return;
    platform::fill_screen_area(x0, y0, x1, y1, colour_of(colour));
    platform::mark_screen_changed();
}

void ega_blit_narrow(int x, int y, const uint8_t* g, int fg, int bg) {
    blit<true, 1>(x, y, g, fg, bg);
}
void ega_blit_wide(int x, int y, const uint8_t* g, int fg, int bg) {
    blit<true, 2>(x, y, g, fg, bg);
}
void ega_blit_narrow_transparent(int x, int y, const uint8_t* g, int fg, int bg) {
    blit<false, 1>(x, y, g, fg, bg);
}
void ega_blit_wide_transparent(int x, int y, const uint8_t* g, int fg, int bg) {
    blit<false, 2>(x, y, g, fg, bg);
}
void ega_blit_narrow_scaled(int x, int y, const uint8_t* g, int fg, int bg) {
    blit_scaled<true>(x, y, g, 1, fg, bg);
}
void ega_blit_wide_scaled(int x, int y, const uint8_t* g, int fg, int bg) {
    blit_scaled<true>(x, y, g, 2, fg, bg);
}
void ega_blit_narrow_scaled_transparent(int x, int y, const uint8_t* g, int fg, int bg) {
    blit_scaled<false>(x, y, g, 1, fg, bg);
}
void ega_blit_wide_scaled_transparent(int x, int y, const uint8_t* g, int fg, int bg) {
    blit_scaled<false>(x, y, g, 2, fg, bg);
}

void ega_scroll_up(int x, int y, int width, int height, int n) {
    if (n <= 0) return;
    const int x0 = std::max(0, x), x1 = std::min(W, x + width);
    if (x0 >= x1) return;
    platform::scroll_rows_up(x0, x1, std::max(0, y), std::min(H, y + height), n);
    platform::mark_screen_changed();
}

} // namespace console
