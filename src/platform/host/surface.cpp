#include "platform/host/surface.h"

#include <algorithm>
#include <cstring>

#include "platform/host/reset_state.h"

namespace platform {

namespace {

Surface g_screen{};
uint32_t g_generation = 0;

// Scrolls of one area not yet carried out. The area's content has moved up
// by `shift` rows: its row y is the screen's row y + shift above
// bottom - shift, and the freed rows from there down are the tail rows
// [start, start + shift). Tail rows are whole screen rows, so that a column
// is the same in both. The last scroll's `unfilled` freed rows have not got
// their pixels yet: the scroll left them as they were, which is now the
// area's rows just above them, and a fill over all of them skips the copy.
struct PendingScroll {
    bool active = false;
    int left = 0, right = 0, top = 0, bottom = 0;
    int shift = 0;
    int start = 0;
    int unfilled = 0;
};

PendingScroll g_pending;

// Room for two screens of freed rows: the kept rows go back to the start of
// the buffer at most once per screen height of scrolling.
constexpr int TAIL_ROWS = 2 * SCREEN_HEIGHT;
uint8_t g_tail[TAIL_ROWS][SCREEN_WIDTH];
// A tail row filled across the area in one colour, and not drawn on since,
// keeps only that colour here until its pixels are needed: a blank line
// stores nothing. PIXELS: the row's pixels hold it.
constexpr int16_t PIXELS = -1;
int16_t g_tail_fill[TAIL_ROWS];

size_t area_width(const PendingScroll& p) {
    return static_cast<size_t>(p.right - p.left);
}

void copy_row(uint8_t* to, const uint8_t* from, const PendingScroll& p) {
    std::memcpy(to + p.left, from + p.left, area_width(p));
}

// Tail rows [first, end) with their pixels.
void tail_pixels(int first, int end) {
    const PendingScroll& p = g_pending;
    for (int t = first; t < end; ++t) {
        if (g_tail_fill[t] == PIXELS) continue;
        std::memset(g_tail[t] + p.left, g_tail_fill[t], area_width(p));
        g_tail_fill[t] = PIXELS;
    }
}

// Tail row `to` becomes the area's row y as it now stands.
void tail_row_from(int to, int y) {
    const PendingScroll& p = g_pending;
    const int first_freed = p.bottom - p.shift;
    if (y >= first_freed) {
        const int from = p.start + (y - first_freed);
        g_tail_fill[to] = g_tail_fill[from];
        if (g_tail_fill[from] == PIXELS) copy_row(g_tail[to], g_tail[from], p);
    } else {
        g_tail_fill[to] = PIXELS;
        copy_row(g_tail[to], g_screen.pixels[y + p.shift], p);
    }
}

// Gives the last scroll's freed rows the pixels it left in them.
void settle_freed_rows() {
    PendingScroll& p = g_pending;
    const int n = p.unfilled;
    p.unfilled = 0;
    for (int i = 0; i < n; ++i) tail_row_from(p.start + p.shift - n + i, p.bottom - 2 * n + i);
}

void carry_out_scrolls() {
    settle_freed_rows();
    PendingScroll& p = g_pending;
    p.active = false;
    const int first_freed = p.bottom - p.shift;
    // Top to bottom, so every source row is read before it is overwritten.
    for (int y = p.top; y < first_freed; ++y)
        copy_row(g_screen.pixels[y], g_screen.pixels[y + p.shift], p);
    for (int y = first_freed; y < p.bottom; ++y) {
        const int t = p.start + (y - first_freed);
        if (g_tail_fill[t] == PIXELS)
            copy_row(g_screen.pixels[y], g_tail[t], p);
        else
            std::memset(g_screen.pixels[y] + p.left, g_tail_fill[t], area_width(p));
    }
}

// The rectangle lies in the freed rows the pending scroll keeps apart.
bool in_freed_rows(int left, int top, int right, int bottom) {
    const PendingScroll& p = g_pending;
    return left >= p.left && right <= p.right && top >= p.bottom - p.shift && bottom <= p.bottom;
}

// The tail row of the area's freed row y.
int tail_index(int y) {
    const PendingScroll& p = g_pending;
    return p.start + (y - (p.bottom - p.shift));
}

} // namespace

Surface& screen() {
    if (g_pending.active) carry_out_scrolls();
    return g_screen;
}

uint8_t* screen_area(int left, int top, int right, int bottom) {
    const PendingScroll& p = g_pending;
    if (p.active && left < p.right && right > p.left && top < p.bottom && bottom > p.top) {
        settle_freed_rows();
        if (in_freed_rows(left, top, right, bottom)) {
            tail_pixels(tail_index(top), tail_index(bottom));
            return &g_tail[tail_index(top)][left];
        }
        carry_out_scrolls();
    }
    return &g_screen.pixels[top][left];
}

void fill_screen_area(int left, int top, int right, int bottom, uint8_t colour) {
    if (left >= right || top >= bottom) return;
    PendingScroll& p = g_pending;
    if (p.active && left == p.left && right == p.right && in_freed_rows(left, top, right, bottom)) {
        // Over all of the last scroll's freed rows: what the scroll left
        // there is overwritten anyway.
        if (p.unfilled > 0 && top <= p.bottom - p.unfilled && bottom == p.bottom) p.unfilled = 0;
        settle_freed_rows();
        for (int t = tail_index(top); t < tail_index(bottom); ++t) g_tail_fill[t] = colour;
        return;
    }
    uint8_t* row = screen_area(left, top, right, bottom);
    if (left == 0 && right == SCREEN_WIDTH) {
        // Whole rows lie end to end: one fill (a whole-screen clear).
        std::memset(row, colour, static_cast<size_t>(bottom - top) * SCREEN_WIDTH);
        return;
    }
    // Sixteen pixels a store: an inline string store, which the compiler
    // would make of a memset here, costs far more at a text window's width.
    uint8_t colour16[16];
    std::memset(colour16, colour, sizeof colour16);
    const int width = right - left;
    for (int y = top; y < bottom; ++y, row += SCREEN_WIDTH) {
        int x = 0;
        for (; x + 16 <= width; x += 16) std::memcpy(row + x, colour16, sizeof colour16);
        for (; x < width; ++x) row[x] = colour;
    }
}

void scroll_rows_up(int left, int right, int top, int bottom, int n) {
    if (n <= 0 || left >= right || top >= bottom) return;
    PendingScroll& p = g_pending;
    const bool same_area =
        p.active && p.left == left && p.right == right && p.top == top && p.bottom == bottom;
    if (p.active && !same_area) carry_out_scrolls();
    // A scroll of the whole height or more moves nothing.
    const int height = bottom - top;
    if (n >= height) return;
    if (!p.active) p = PendingScroll{true, left, right, top, bottom, 0, 0, 0};
    settle_freed_rows();
    if (p.start + p.shift + n > TAIL_ROWS) {
        std::memmove(g_tail[0], g_tail[p.start], static_cast<size_t>(p.shift) * SCREEN_WIDTH);
        std::memmove(g_tail_fill, g_tail_fill + p.start,
                     static_cast<size_t>(p.shift) * sizeof g_tail_fill[0]);
        p.start = 0;
    }
    if (2 * n <= height) {
        // What the scroll leaves in the freed rows stays in the area until
        // they are settled.
        p.unfilled = n;
    } else {
        for (int i = 0; i < n; ++i) tail_row_from(p.start + p.shift + i, bottom - n + i);
    }
    p.shift += n;
    if (p.shift > height) {
        p.start += p.shift - height;
        p.shift = height;
    }
}

void mark_screen_changed() {
    ++g_generation;
}
uint32_t screen_generation() {
    return g_generation;
}

const uint8_t EGA_PALETTE[16][3] = {
    {0x00, 0x00, 0x00}, {0x00, 0x00, 0xAA}, {0x00, 0xAA, 0x00}, {0x00, 0xAA, 0xAA},
    {0xAA, 0x00, 0x00}, {0xAA, 0x00, 0xAA}, {0xAA, 0x55, 0x00}, {0xAA, 0xAA, 0xAA},
    {0x55, 0x55, 0x55}, {0x55, 0x55, 0xFF}, {0x55, 0xFF, 0x55}, {0x55, 0xFF, 0xFF},
    {0xFF, 0x55, 0x55}, {0xFF, 0x55, 0xFF}, {0xFF, 0xFF, 0x55}, {0xFF, 0xFF, 0xFF},
};

namespace detail {
void reset_surface() {
    g_pending = PendingScroll{}; // a scroll not carried out is dropped with the screen
    g_screen = Surface{};
    g_generation = 0;
}
} // namespace detail

} // namespace platform
