#include "platform/surface.h"

#include <algorithm>
#include <cstring>

#include "platform/reset_state.h"

namespace platform {

namespace {

Surface g_screen{};
uint32_t g_generation = 0;

// Scrolls not yet carried out, all of one area: first `filled` rows of
// scrolls whose freed rows were filled with `colour`, then a scroll of
// `unfilled` rows whose fill has not come yet. Two scrolls with their fills
// in a row are one scroll by the sum with the sum of rows filled.
struct PendingScroll {
    bool active = false;
    int left = 0, right = 0, top = 0, bottom = 0;
    int filled = 0;
    uint8_t colour = 0;
    int unfilled = 0;
};

PendingScroll g_pending;

void move_rows_up(const PendingScroll& p, int n) {
    const auto width = static_cast<size_t>(p.right - p.left);
    // Top to bottom, so every source row is read before it is overwritten.
    for (int y = p.top; y + n < p.bottom; ++y)
        std::memcpy(&g_screen.pixels[y][p.left], &g_screen.pixels[y + n][p.left], width);
}

void carry_out_scrolls() {
    const PendingScroll p = g_pending;
    g_pending.active = false;
    if (p.filled > 0) {
        move_rows_up(p, p.filled);
        for (int y = std::max(p.top, p.bottom - p.filled); y < p.bottom; ++y)
            std::memset(&g_screen.pixels[y][p.left], p.colour,
                        static_cast<size_t>(p.right - p.left));
    }
    if (p.unfilled > 0) move_rows_up(p, p.unfilled);
}

} // namespace

Surface& screen() {
    if (g_pending.active) carry_out_scrolls();
    return g_screen;
}

void scroll_rows_up(int left, int right, int top, int bottom, int n) {
    if (n <= 0 || left >= right || top >= bottom) return;
    PendingScroll& p = g_pending;
    const bool same_area =
        p.active && p.left == left && p.right == right && p.top == top && p.bottom == bottom;
    if (p.active && (!same_area || p.unfilled > 0)) carry_out_scrolls();
    if (!p.active) p = PendingScroll{true, left, right, top, bottom, 0, 0, 0};
    p.unfilled = n;
}

bool fill_after_scroll(int left, int right, int top, int bottom, uint8_t colour) {
    PendingScroll& p = g_pending;
    if (!p.active || p.unfilled == 0 || p.unfilled > p.bottom - p.top) return false;
    if (left != p.left || right != p.right || bottom != p.bottom || top != p.bottom - p.unfilled)
        return false;
    if (p.filled > 0 && colour != p.colour) return false;
    p.filled = std::min(p.filled + p.unfilled, p.bottom - p.top);
    p.colour = colour;
    p.unfilled = 0;
    return true;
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
