// Circles, filled polygons and the flood fill of our BGI library.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "platform/bgi/bgi.h"
#include "platform/host/reset_state.h"
#include "platform/host/surface.h"

namespace bgi {

namespace {

using detail::Clip;

// Half the width, at `dy` rows from the centre, of the pixels whose centres
// lie within an ellipse half a pixel larger than radii rx, ry: the same
// pixels as the midpoint circle, and a top row as flat as the sides.
int64_t half_width(int64_t rx, int64_t ry, int64_t dy) {
    double t = static_cast<double>(dy) / (static_cast<double>(ry) + 0.5);
    return static_cast<int64_t>((static_cast<double>(rx) + 0.5) * std::sqrt(1.0 - t * t));
}

// A double clamped to just around the clip area, safe to convert.
int64_t clamp_to_row(double x, const Clip& clip) {
    double lo = clip.left - 1.0, hi = clip.right + 1.0;
    return static_cast<int64_t>(x < lo ? lo : (x > hi ? hi : x));
}

struct Point {
    int64_t x, y;
};

// Pixels already taken by the flood fill running now.
struct FillMarks {
    uint64_t bits[platform::SCREEN_HEIGHT][platform::SCREEN_WIDTH / 64];
    void clear() { std::memset(bits, 0, sizeof bits); }
    bool has(int x, int y) const { return (bits[y][x >> 6] >> (x & 63)) & 1; }
    void add(int x, int y) { bits[y][x >> 6] |= uint64_t{1} << (x & 63); }
};
static_assert(platform::SCREEN_WIDTH % 64 == 0);

FillMarks g_marks;

} // namespace

// The outline row by row, so that only rows and columns inside the clip area
// cost anything. Each row runs from the ellipse's edge at that row in to just
// outside its edge at the next row away from the centre, which keeps the
// outline closed (8-connected) for the flood fill. The y radius follows the
// aspect ratio: radius * xasp / yasp.
void circle(int x, int y, int radius) {
    if (radius < 0) return;
    const detail::State& s = detail::state();
    Clip clip = detail::clip_area();
    int64_t cx = detail::to_screen_x(x), cy = detail::to_screen_y(y);
    int64_t rx = radius;
    int64_t ry = rx * s.xasp / s.yasp;
    int64_t top = std::max<int64_t>(cy - ry, clip.top);
    int64_t bottom = std::min<int64_t>(cy + ry, clip.bottom);
    for (int64_t row = top; row <= bottom; ++row) {
        int64_t dy = row < cy ? cy - row : row - cy;
        int64_t outer = half_width(rx, ry, dy);
        int64_t inner = dy < ry ? half_width(rx, ry, dy + 1) + 1 : 0;
        inner = std::min(inner, outer);
        detail::draw_span(clip, row, cx - outer, cx - inner, s.colour);
        detail::draw_span(clip, row, cx + inner, cx + outer, s.colour);
    }
    platform::mark_screen_changed();
}

// Even-odd scanline fill: on each row, the crossings of the edges that span
// it (lower end included, upper end not, so vertices count once) pair up into
// runs of pixels whose centres lie inside. The outline is drawn over it.
void fillpoly(int numpoints, const int* polypoints) {
    if (numpoints < 1 || polypoints == nullptr) return;
    const detail::State& s = detail::state();
    Clip clip = detail::clip_area();
    auto n = static_cast<size_t>(numpoints);
    std::vector<Point> points(n);
    int64_t top = INT64_MAX, bottom = INT64_MIN;
    for (size_t i = 0; i < n; ++i) {
        points[i] = {detail::to_screen_x(polypoints[2 * i]),
                     detail::to_screen_y(polypoints[2 * i + 1])};
        top = std::min(top, points[i].y);
        bottom = std::max(bottom, points[i].y);
    }
    top = std::max<int64_t>(top, clip.top);
    bottom = std::min<int64_t>(bottom, clip.bottom);
    std::vector<double> crossings;
    crossings.reserve(n);
    for (int64_t row = top; row <= bottom; ++row) {
        crossings.clear();
        for (size_t i = 0; i < n; ++i) {
            Point a = points[i], b = points[(i + 1) % n];
            if (a.y > b.y) std::swap(a, b);
            if (row < a.y || row >= b.y) continue;
            double t = static_cast<double>(row - a.y) / static_cast<double>(b.y - a.y);
            crossings.push_back(static_cast<double>(a.x) + t * static_cast<double>(b.x - a.x));
        }
        std::sort(crossings.begin(), crossings.end());
        for (size_t i = 0; i + 1 < crossings.size(); i += 2) {
            int64_t from = clamp_to_row(std::ceil(crossings[i]), clip);
            int64_t to = clamp_to_row(std::floor(crossings[i + 1]), clip);
            if (from <= to) detail::fill_span(clip, row, from, to);
        }
    }
    for (size_t i = 0; i < n; ++i) {
        Point a = points[i], b = points[(i + 1) % n];
        detail::draw_line(clip, a.x, a.y, b.x, b.y, s.colour);
    }
    platform::mark_screen_changed();
}

// Scanline flood fill over the 4-connected region of pixels that are not the
// border colour, within the clip area. Each run taken pushes at most one seed
// per run it touches in the rows above and below, and every pixel is taken
// once, so the stack never holds more than two seeds per screen pixel.
void floodfill(int x, int y, int border) {
    Clip clip = detail::clip_area();
    int64_t sx = detail::to_screen_x(x), sy = detail::to_screen_y(y);
    if (sx < clip.left || sx > clip.right || sy < clip.top || sy > clip.bottom) return;
    auto& pixels = platform::screen().pixels;
    const int edge = border & 0x0F;
    if (pixels[sy][sx] == edge) return;

    g_marks.clear();
    auto open = [&](int px, int py) { return pixels[py][px] != edge && !g_marks.has(px, py); };
    struct Seed {
        int x, y;
    };
    std::vector<Seed> stack;
    stack.reserve(1024);
    stack.push_back({static_cast<int>(sx), static_cast<int>(sy)});
    while (!stack.empty()) {
        Seed seed = stack.back();
        stack.pop_back();
        if (!open(seed.x, seed.y)) continue;
        int left = seed.x, right = seed.x;
        while (left > clip.left && open(left - 1, seed.y)) --left;
        while (right < clip.right && open(right + 1, seed.y)) ++right;
        for (int px = left; px <= right; ++px) g_marks.add(px, seed.y);
        detail::fill_span(clip, seed.y, left, right);
        for (int ny : {seed.y - 1, seed.y + 1}) {
            if (ny < clip.top || ny > clip.bottom) continue;
            bool in_run = false;
            for (int px = left; px <= right; ++px) {
                bool o = open(px, ny);
                if (o && !in_run) stack.push_back({px, ny});
                in_run = o;
            }
        }
    }
    platform::mark_screen_changed();
}

namespace detail {
void reset_fill_marks() {
    g_marks.clear();
}
} // namespace detail

} // namespace bgi
