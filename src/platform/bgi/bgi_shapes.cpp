// Pixels, lines, rectangles and bars of our BGI library.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "platform/bgi/bgi.h"
#include "platform/host/surface.h"

namespace bgi {

namespace {

// The fill patterns, one byte per row, most significant bit leftmost.
constexpr uint8_t FILL_PATTERNS[12][8] = {
    {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}, // EMPTY_FILL
    {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, // SOLID_FILL
    {0xFF, 0xFF, 0x00, 0x00, 0xFF, 0xFF, 0x00, 0x00}, // LINE_FILL
    {0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80}, // LTSLASH_FILL
    {0xE0, 0xC1, 0x83, 0x07, 0x0E, 0x1C, 0x38, 0x70}, // SLASH_FILL
    {0xF0, 0x78, 0x3C, 0x1E, 0x0F, 0x87, 0xC3, 0xE1}, // BKSLASH_FILL
    {0xA5, 0xD2, 0x69, 0xB4, 0x5A, 0x2D, 0x96, 0x4B}, // LTBKSLASH_FILL
    {0xFF, 0x88, 0x88, 0x88, 0xFF, 0x88, 0x88, 0x88}, // HATCH_FILL
    {0x81, 0x42, 0x24, 0x18, 0x18, 0x24, 0x42, 0x81}, // XHATCH_FILL
    {0xCC, 0x33, 0xCC, 0x33, 0xCC, 0x33, 0xCC, 0x33}, // INTERLEAVE_FILL
    {0x80, 0x00, 0x08, 0x00, 0x80, 0x00, 0x08, 0x00}, // WIDE_DOT_FILL
    {0x88, 0x00, 0x22, 0x00, 0x88, 0x00, 0x22, 0x00}, // CLOSE_DOT_FILL
};

bool inside(const detail::Clip& c, int64_t x, int64_t y) {
    return x >= c.left && x <= c.right && y >= c.top && y <= c.bottom;
}

// Coordinates can be 33 bits wide here, so the products of a line's steps
// need more than 64 bits.
__extension__ typedef __int128 wide;

// The minor-axis offset of step i of a line `length` steps long that moves
// `minor` along the other axis: the nearest pixel, halves rounded away from
// the start. Lines on the screen are short enough for 64 bits; only one
// whose ends lie far off it needs the wide products.
int64_t minor_offset(int64_t i, int64_t length, int64_t minor) {
    if (length == 0) return 0;
    const int64_t m = minor < 0 ? -minor : minor;
    int64_t offset = 0;
    constexpr int64_t NARROW = int64_t{1} << 30;
    if (i < NARROW && m < NARROW && length < NARROW)
        offset = (2 * i * m + length) / (2 * length);
    else
        offset = static_cast<int64_t>((2 * wide{i} * m + length) / (2 * wide{length}));
    return minor < 0 ? -offset : offset;
}

// The pixels of the span [x1, x2] of row y, all on the screen.
uint8_t* span_pixels(int64_t y, int64_t x1, int64_t x2) {
    return platform::screen_area(static_cast<int>(x1), static_cast<int>(y),
                                 static_cast<int>(x2 + 1), static_cast<int>(y + 1));
}

} // namespace

namespace detail {

void plot(const Clip& clip, int64_t x, int64_t y, int colour) {
    if (inside(clip, x, y))
        *platform::screen_area(static_cast<int>(x), static_cast<int>(y), static_cast<int>(x + 1),
                               static_cast<int>(y + 1)) = static_cast<uint8_t>(colour & 0x0F);
}

// Bresenham's line, each pixel computed from its step so that only the steps
// inside the clip area are visited. The major axis is always walked upwards,
// so a line gives the same pixels whichever end it is drawn from.
void draw_line(const Clip& clip, int64_t x1, int64_t y1, int64_t x2, int64_t y2, int colour) {
    bool x_major = std::abs(x2 - x1) >= std::abs(y2 - y1);
    if ((x_major && x2 < x1) || (!x_major && y2 < y1)) {
        std::swap(x1, x2);
        std::swap(y1, y2);
    }
    int64_t start = x_major ? x1 : y1;
    int64_t length = x_major ? x2 - x1 : y2 - y1;
    int64_t minor = x_major ? y2 - y1 : x2 - x1;
    int64_t lo = x_major ? clip.left : clip.top;
    int64_t hi = x_major ? clip.right : clip.bottom;
    int64_t first = std::max<int64_t>(0, lo - start);
    int64_t last = std::min(length, hi - start);
    if (minor == 0 && first <= last) {
        // A row or a column (a box's side): the same pixels, without a
        // look at the clip area and the surface for each.
        if (x_major) {
            draw_span(clip, y1, x1 + first, x1 + last, colour);
        } else if (x1 >= clip.left && x1 <= clip.right) {
            uint8_t* pixel =
                platform::screen_area(static_cast<int>(x1), static_cast<int>(y1 + first),
                                      static_cast<int>(x1 + 1), static_cast<int>(y1 + last + 1));
            for (int64_t i = first; i <= last; ++i, pixel += platform::SCREEN_WIDTH)
                *pixel = static_cast<uint8_t>(colour & 0x0F);
        }
        return;
    }
    for (int64_t i = first; i <= last; ++i) {
        int64_t offset = minor_offset(i, length, minor);
        if (x_major)
            plot(clip, x1 + i, y1 + offset, colour);
        else
            plot(clip, x1 + offset, y1 + i, colour);
    }
}

void draw_span(const Clip& clip, int64_t y, int64_t x1, int64_t x2, int colour) {
    if (x2 < x1) std::swap(x1, x2);
    if (y < clip.top || y > clip.bottom) return;
    x1 = std::max<int64_t>(x1, clip.left);
    x2 = std::min<int64_t>(x2, clip.right);
    if (x1 > x2) return;
    std::memset(span_pixels(y, x1, x2), colour & 0x0F, static_cast<size_t>(x2 - x1 + 1));
}

// Patterns are aligned to the screen, not to the shape.
void fill_span(const Clip& clip, int64_t y, int64_t x1, int64_t x2) {
    const State& s = state();
    if (s.fill_pattern == SOLID_FILL) {
        draw_span(clip, y, x1, x2, s.fill_colour);
        return;
    }
    if (x2 < x1) std::swap(x1, x2);
    if (y < clip.top || y > clip.bottom) return;
    x1 = std::max<int64_t>(x1, clip.left);
    x2 = std::min<int64_t>(x2, clip.right);
    uint8_t bits = FILL_PATTERNS[s.fill_pattern][y & 7];
    if (x1 > x2) return;
    uint8_t* span = span_pixels(y, x1, x2);
    for (int64_t x = x1; x <= x2; ++x)
        span[x - x1] = (bits & (0x80 >> (x & 7))) != 0 ? static_cast<uint8_t>(s.fill_colour) : 0;
}

} // namespace detail

void putpixel(int x, int y, int colour) {
    detail::plot(detail::clip_area(), detail::to_screen_x(x), detail::to_screen_y(y), colour);
    platform::mark_screen_changed();
}

unsigned getpixel(int x, int y) {
    int64_t sx = detail::to_screen_x(x), sy = detail::to_screen_y(y);
    if (!inside(detail::clip_area(), sx, sy)) return 0;
    return *platform::screen_area(static_cast<int>(sx), static_cast<int>(sy),
                                  static_cast<int>(sx + 1), static_cast<int>(sy + 1));
}

void line(int x1, int y1, int x2, int y2) {
    detail::draw_line(detail::clip_area(), detail::to_screen_x(x1), detail::to_screen_y(y1),
                      detail::to_screen_x(x2), detail::to_screen_y(y2), detail::state().colour);
    platform::mark_screen_changed();
}

void rectangle(int left, int top, int right, int bottom) {
    detail::Clip clip = detail::clip_area();
    int64_t l = detail::to_screen_x(left), t = detail::to_screen_y(top);
    int64_t r = detail::to_screen_x(right), b = detail::to_screen_y(bottom);
    int colour = detail::state().colour;
    detail::draw_line(clip, l, t, r, t, colour);
    detail::draw_line(clip, r, t, r, b, colour);
    detail::draw_line(clip, r, b, l, b, colour);
    detail::draw_line(clip, l, b, l, t, colour);
    platform::mark_screen_changed();
}

void bar(int left, int top, int right, int bottom) {
    detail::Clip clip = detail::clip_area();
    int64_t l = detail::to_screen_x(left), t = detail::to_screen_y(top);
    int64_t r = detail::to_screen_x(right), b = detail::to_screen_y(bottom);
    if (t > b) std::swap(t, b);
    t = std::max<int64_t>(t, clip.top);
    b = std::min<int64_t>(b, clip.bottom);
    for (int64_t y = t; y <= b; ++y) detail::fill_span(clip, y, l, r);
    platform::mark_screen_changed();
}

} // namespace bgi
