// Deferred scrolls: whatever runs of scrolls, fills and drawing come, the
// surface ends up exactly as if each had been done at once, and drawing
// reads back the pixels it would have read.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "platform/host/surface.h"

using namespace platform;

namespace {

struct Op {
    enum Kind { scroll, fill, plot, flip } kind; // flip: a pixel read and written back changed
    int left, right, top, bottom, n_or_colour;
};

// The plain operations, at once, on a copy.
void apply_now(Surface& s, const Op& op) {
    switch (op.kind) {
    case Op::scroll:
        for (int y = op.top; y + op.n_or_colour < op.bottom; ++y)
            std::memcpy(&s.pixels[y][op.left], &s.pixels[y + op.n_or_colour][op.left],
                        static_cast<size_t>(op.right - op.left));
        break;
    case Op::fill:
        for (int y = op.top; y < op.bottom; ++y)
            std::memset(&s.pixels[y][op.left], op.n_or_colour,
                        static_cast<size_t>(op.right - op.left));
        break;
    case Op::plot:
        s.pixels[op.top][op.left] = static_cast<uint8_t>(op.n_or_colour);
        break;
    case Op::flip:
        s.pixels[op.top][op.left] ^= static_cast<uint8_t>(op.n_or_colour);
        break;
    }
}

// The same through the deferring calls, as the text device makes them: the
// fills through fill_screen_area(), the drawing through screen_area(), the
// plain plot through screen().
void apply_deferred(const Op& op) {
    switch (op.kind) {
    case Op::scroll:
        scroll_rows_up(op.left, op.right, op.top, op.bottom, op.n_or_colour);
        break;
    case Op::fill:
        fill_screen_area(op.left, op.top, op.right, op.bottom,
                         static_cast<uint8_t>(op.n_or_colour));
        break;
    case Op::plot:
        screen().pixels[op.top][op.left] = static_cast<uint8_t>(op.n_or_colour);
        break;
    case Op::flip:
        *screen_area(op.left, op.top, op.left + 1, op.top + 1) ^=
            static_cast<uint8_t>(op.n_or_colour);
        break;
    }
}

// A text window of 20 rows of 16 pixels at (16, 32), 520 wide.
constexpr int L = 16, R = 536, T = 32, B = 32 + 320;
constexpr Op SCROLL = {Op::scroll, L, R, T, B, 16};
constexpr Op BLANK = {Op::fill, L, R, B - 16, B, 1};
constexpr Op RED_LINE = {Op::fill, L, R, B - 16, B, 4};
constexpr Op TEXT = {Op::flip, 100, 0, B - 8, 0, 14};
constexpr Op OUTSIDE = {Op::flip, 600, 0, 40, 0, 9};
constexpr Op ABOVE_FREED = {Op::flip, 100, 0, B - 17, 0, 5}; // the row above them
constexpr Op PLOT_FREED = {Op::plot, 101, 0, B - 4, 0, 3};

std::vector<Op> lines(int count, std::vector<Op> each) {
    std::vector<Op> ops;
    for (int i = 0; i < count; ++i) ops.insert(ops.end(), each.begin(), each.end());
    return ops;
}

TEST(DeferredScroll, EveryRunOfScrollsFillsAndDrawingEndsAsIfDoneAtOnce) {
    const struct Case {
        std::string name;
        std::vector<Op> ops;
    } cases[] = {
        {"one line", {SCROLL, BLANK}},
        {"blank lines", {SCROLL, BLANK, SCROLL, BLANK, SCROLL, BLANK}},
        {"text between lines", {SCROLL, BLANK, TEXT, SCROLL, BLANK, TEXT, SCROLL, BLANK}},
        {"a fill of another colour", {SCROLL, BLANK, SCROLL, RED_LINE, SCROLL, BLANK}},
        {"a scroll without its fill", {SCROLL, BLANK, SCROLL, TEXT, SCROLL, SCROLL, BLANK}},
        {"drawing outside between", {SCROLL, BLANK, OUTSIDE, SCROLL, BLANK, OUTSIDE}},
        {"drawing above the freed rows", {SCROLL, BLANK, TEXT, ABOVE_FREED, SCROLL, TEXT}},
        {"a fill across the freed rows' edge",
         {SCROLL, BLANK, {Op::fill, L, R, B - 24, B, 2}, SCROLL, BLANK}},
        {"a fill wider than the area", {SCROLL, BLANK, {Op::fill, 0, 640, B - 16, B, 2}}},
        {"a plain write between", {SCROLL, BLANK, PLOT_FREED, SCROLL, BLANK, TEXT}},
        {"another area", {SCROLL, BLANK, {Op::scroll, 0, 640, 0, 480, 16}, BLANK, SCROLL, BLANK}},
        {"more lines than the window", lines(30, {SCROLL, BLANK})},
        // The kept freed rows go back to the start of their buffer at the 61st line.
        {"many lines of text", lines(65, {SCROLL, BLANK, TEXT})},
        {"scrolls of other heights",
         {SCROLL, BLANK, {Op::scroll, L, R, T, B, 5}, TEXT, {Op::scroll, L, R, T, B, 300}, TEXT}},
        {"scrolls alone", std::vector<Op>(5, SCROLL)},
        {"a fill of part of the freed rows",
         {SCROLL, {Op::fill, L, R, B - 8, B, 2}, TEXT, SCROLL, {Op::fill, L + 8, R, B - 16, B, 2}}},
        {"a fill of the freed rows and more of the area",
         {SCROLL, BLANK, SCROLL, {Op::fill, L, R, B - 32, B, 2}, SCROLL, TEXT}},
        {"a fill that is not the freed rows",
         {SCROLL, {Op::fill, L, R, B - 32, B, 1}, SCROLL, BLANK}},
        {"a scroll taller than the area",
         {{Op::scroll, L, R, T, T + 8, 16}, {Op::fill, L, R, T - 8, T + 8, 1}}},
    };
    auto reference = std::make_unique<Surface>();
    int seed = 0;
    for (const Case& c : cases) {
        // Another picture for each case, so that no pixel left over from the
        // case before can stand in for one the scroll should have kept.
        ++seed;
        for (int y = 0; y < SCREEN_HEIGHT; ++y)
            for (int x = 0; x < SCREEN_WIDTH; ++x)
                screen().pixels[y][x] = static_cast<uint8_t>((x * 3 + y * 5 + seed) % 16);
        std::memcpy(reference.get(), &screen(), sizeof(Surface));
        for (const Op& op : c.ops) {
            apply_now(*reference, op);
            apply_deferred(op);
        }
        EXPECT_EQ(std::memcmp(&screen(), reference.get(), sizeof(Surface)), 0) << c.name;
    }
}

} // namespace
