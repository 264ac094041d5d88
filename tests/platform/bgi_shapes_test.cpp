/*
 * Checks bars, rectangles, lines, single pixels and fill patterns by comparing the exact set of
 * lit pixels with an expected one. lit scans the screen and box builds a filled area in the same
 * row-by-row order, so two lists are equal just when they cover the same pixels. Drawing
 * coordinates are relative to the viewport while both lists use screen coordinates, which is why
 * the clipping cases expect shifted numbers. Between cases clear blanks the pixels but keeps the
 * colours, fill style and viewport.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <utility>
#include <vector>

#include "platform/bgi/bgi.h"
#include "platform/host/surface.h"

namespace {

using Pixels = std::vector<std::pair<int, int>>; // (x, y), row-major order

class BgiShapes : public ::testing::Test {
  protected:
    void SetUp() override {
        int driver = bgi::VGA, mode = bgi::VGAHI;
        bgi::initgraph(&driver, &mode, "");
        ASSERT_EQ(bgi::graphresult(), bgi::grOk);
    }
    // Writes the pixel array directly, so the current viewport does not limit what is wiped.
    static void clear() {
        for (auto& row : platform::screen().pixels) std::fill(std::begin(row), std::end(row), 0);
    }
    // Every pixel that is not colour 0.
    static Pixels lit() {
        Pixels out;
        for (int y = 0; y < platform::SCREEN_HEIGHT; ++y)
            for (int x = 0; x < platform::SCREEN_WIDTH; ++x)
                if (platform::screen().pixels[y][x] != 0) out.emplace_back(x, y);
        return out;
    }
    // Corners are inclusive and must be in order; a left edge beyond the right one gives an empty
    // list.
    static Pixels box(int l, int t, int r, int b) {
        Pixels out;
        for (int y = t; y <= b; ++y)
            for (int x = l; x <= r; ++x) out.emplace_back(x, y);
        return out;
    }
    static uint8_t at(int x, int y) { return platform::screen().pixels[y][x]; }
};

TEST_F(BgiShapes, BarFillsItsCornersInTheFillColourWithoutOutline) {
    struct Case {
        int l, t, r, b;  // as passed
        Pixels expected; // screen pixels
    } cases[] = {
        {5, 7, 5, 7, box(5, 7, 5, 7)},         {10, 20, 30, 25, box(10, 20, 30, 25)},
        {30, 25, 10, 20, box(10, 20, 30, 25)}, {10, 25, 30, 20, box(10, 20, 30, 25)},
        {0, 0, 639, 0, box(0, 0, 639, 0)},
    };
    // Differs from the fill colour, so an outline drawn by bar would fail the colour check even
    // inside the expected area.
    bgi::setcolor(14);
    bgi::setfillstyle(bgi::SOLID_FILL, 3);
    for (const Case& c : cases) {
        clear();
        bgi::bar(c.l, c.t, c.r, c.b);
        EXPECT_EQ(lit(), c.expected) << c.l << "," << c.t << "," << c.r << "," << c.b;
        for (auto [x, y] : c.expected) ASSERT_EQ(at(x, y), 3);
    }
}

TEST_F(BgiShapes, RectangleIsAOnePixelOutline) {
    bgi::setcolor(12);
    bgi::rectangle(40, 30, 10, 20); // swapped corners draw the same outline
    Pixels expected;
    // Filtering a full box keeps the row-by-row order that the comparison with lit needs.
    for (auto p : box(10, 20, 40, 30))
        if (p.first == 10 || p.first == 40 || p.second == 20 || p.second == 30)
            expected.push_back(p);
    EXPECT_EQ(lit(), expected);
    EXPECT_EQ(at(10, 20), 12);
    EXPECT_EQ(at(40, 30), 12);
}

// Lines from (200, 200) into each octant and along the axes and diagonals.
TEST_F(BgiShapes, LinesHitBothEndsOncePerMajorStepWhicheverEndStarts) {
    // Offsets from (200, 200). The entry 0,0 is a line of a single point.
    const int ends[][2] = {{17, 5},  {5, 17},  {-5, 17}, {-17, 5}, {-17, -5}, {-5, -17},
                           {5, -17}, {17, -5}, {9, 0},   {0, -9},  {7, 7},    {-7, 7},
                           {0, 0},   {4, 1},   {1, 4},   {-13, 6}};
    bgi::setcolor(9);
    for (const auto& e : ends) {
        int x1 = 200, y1 = 200, x2 = 200 + e[0], y2 = 200 + e[1];
        SCOPED_TRACE(testing::Message() << "to " << x2 << "," << y2);
        clear();
        // Drawn from both ends, because rounding that depends on the direction would pick other
        // pixels on the way back.
        bgi::line(x1, y1, x2, y2);
        Pixels forward = lit();
        clear();
        bgi::line(x2, y2, x1, y1);
        EXPECT_EQ(lit(), forward);

        // A line has one pixel for each step along its longer axis, with ties going to x: to (217,
        // 205) that is 17 steps and 18 pixels.
        int dx = x2 - x1, dy = y2 - y1;
        bool x_major = std::abs(dx) >= std::abs(dy);
        int length = std::max(std::abs(dx), std::abs(dy));
        ASSERT_EQ(forward.size(), static_cast<size_t>(length + 1));
        EXPECT_EQ(at(x1, y1), 9);
        EXPECT_EQ(at(x2, y2), 9);
        std::vector<int> majors;
        for (auto [x, y] : forward) {
            majors.push_back(x_major ? x : y);
            // Within half a pixel of the true line along the minor axis.
            if (length == 0) continue;
            // The single point was skipped above because it would divide 0 by 0. For the line to
            // (217, 205), column 210 gives t = 10/17 and an ideal y of 202.94, so only row 203 is
            // close enough.
            double t = x_major ? double(x - x1) / dx : double(y - y1) / dy;
            double ideal = x_major ? y1 + t * dy : x1 + t * dx;
            EXPECT_LE(std::fabs((x_major ? y : x) - ideal), 0.5) << x << "," << y;
        }
        // Sorting brings equal values together, so adjacent_find reports a step that was drawn
        // twice. With the pixel count checked above, no step can be missing either.
        std::sort(majors.begin(), majors.end());
        EXPECT_EQ(std::adjacent_find(majors.begin(), majors.end()), majors.end());
    }
}

TEST_F(BgiShapes, PixelsAreViewportRelativeAndReadAsZeroOutside) {
    bgi::setviewport(100, 50, 199, 149, 1);
    bgi::putpixel(0, 0, 4);
    bgi::putpixel(99, 99, 6);
    bgi::putpixel(100, 0, 7); // beyond the right edge
    bgi::putpixel(-1, 10, 7); // beyond the left edge
    EXPECT_EQ(lit(), (Pixels{{100, 50}, {199, 149}}));
    EXPECT_EQ(bgi::getpixel(0, 0), 4u);
    EXPECT_EQ(bgi::getpixel(99, 99), 6u);
    // Plants a pixel one column left of the viewport. Reading (-1, 0) must give 0 while clipping
    // is on, and this 8 once it is off.
    platform::screen().pixels[50][99] = 8;
    EXPECT_EQ(bgi::getpixel(-1, 0), 0u);
    EXPECT_EQ(bgi::getpixel(INT_MAX, INT_MIN), 0u);

    bgi::setviewport(100, 50, 199, 149, 0); // no clipping: only the screen limits
    // The origin stays at (100, 50) without clipping, so this reaches the screen's top left
    // corner. In the same way x = 540 below is screen column 640, one past the last.
    bgi::putpixel(-100, -50, 2);
    EXPECT_EQ(at(0, 0), 2);
    EXPECT_EQ(bgi::getpixel(-1, 0), 8u);
    EXPECT_EQ(bgi::getpixel(540, 0), 0u);
}

// Each shape reaches past one edge of the viewport (100,50)-(199,149), or
// past all of them with huge coordinates: only the viewport changes.
TEST_F(BgiShapes, ClippingKeepsEveryShapeInsideTheViewport) {
    // These build the drawing calls for the table. The inner lambda copies the coordinates,
    // because it runs long after the helper's parameters are gone.
    auto bar = [](int l, int t, int r, int b) { return [=] { bgi::bar(l, t, r, b); }; };
    auto line = [](int a, int b, int c, int d) { return [=] { bgi::line(a, b, c, d); }; };
    auto rect = [](int l, int t, int r, int b) { return [=] { bgi::rectangle(l, t, r, b); }; };
    // Expected pixels are the part of the shape within the viewport, moved by (100, 50): a bar
    // from -5 to 2 keeps columns 100 to 102. Both rectangles have their edges just or far outside,
    // so nothing may appear; an edge moved to the viewport's border instead of dropped would show.
    struct Case {
        const char* name;
        std::function<void()> draw;
        Pixels expected; // screen pixels
    } cases[] = {
        {"bar left", bar(-5, 10, 2, 12), box(100, 60, 102, 62)},
        {"bar right", bar(97, 10, 130, 12), box(197, 60, 199, 62)},
        {"bar top", bar(10, -8, 12, 1), box(110, 50, 112, 51)},
        {"bar bottom", bar(10, 98, 12, 400), box(110, 148, 112, 149)},
        {"bar huge", bar(INT_MIN, INT_MIN, INT_MAX, INT_MAX), box(100, 50, 199, 149)},
        {"line left", line(-50, 5, 3, 5), box(100, 55, 103, 55)},
        {"line right", line(95, 7, 4000, 7), box(195, 57, 199, 57)},
        {"line top", line(8, -1000, 8, 2), box(108, 50, 108, 52)},
        {"line bottom", line(9, 97, 9, 100), box(109, 147, 109, 149)},
        {"line huge", line(INT_MIN, 20, INT_MAX, 20), box(100, 70, 199, 70)},
        {"rect huge", rect(INT_MIN, INT_MIN, INT_MAX, INT_MAX), {}},
        {"rect around", rect(-1, -1, 100, 100), {}},
    };
    bgi::setcolor(5);
    bgi::setfillstyle(bgi::SOLID_FILL, 5);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clear();
        bgi::setviewport(100, 50, 199, 149, 1);
        c.draw();
        // lit scans the whole screen, so a pixel drawn outside the viewport fails as well as a
        // missing one.
        EXPECT_EQ(lit(), c.expected);
    }
}

TEST_F(BgiShapes, HugeCoordinatesOnTheWholeScreenStayOnIt) {
    bgi::setcolor(1);
    bgi::line(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
    // The diagonal through the origin: exactly the pixels with x == y.
    Pixels diagonal;
    // The screen has 480 rows, so the diagonal leaves it at the bottom, at (479, 479).
    for (int i = 0; i < 480; ++i) diagonal.emplace_back(i, i);
    EXPECT_EQ(lit(), diagonal);
    clear();
    bgi::line(-1000000, 240, 1000000, 240);
    // This line lies far to the right of the screen and must add nothing to the level one.
    bgi::line(INT_MAX, INT_MIN, INT_MAX - 5, INT_MAX);
    EXPECT_EQ(lit(), box(0, 240, 639, 240));
    clear();
    // Each edge passes 10 pixels outside the screen, so no part of the outline is visible.
    bgi::rectangle(-10, -10, 649, 489);
    EXPECT_TRUE(lit().empty());
}

TEST_F(BgiShapes, FillPatternsAreAlignedToTheScreen) {
    bgi::setfillstyle(bgi::SLASH_FILL, 5);
    bgi::bar(0, 0, 15, 15);
    // Kept as a copy because clear wipes the screen before the second bar is drawn.
    uint8_t whole[16][16];
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) whole[y][x] = at(x, y);
    clear();
    // The second bar starts off the pattern's 8-pixel grid. Its pixels must still match the first
    // bar's at the same screen positions, which fails if the pattern starts at the bar's corner.
    bgi::bar(3, 5, 15, 15);
    int set = 0;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            ASSERT_TRUE(whole[y][x] == 0 || whole[y][x] == 5);
            set += whole[y][x] == 5;
            if (x >= 3 && y >= 5) {
                ASSERT_EQ(at(x, y), whole[y][x]) << x << "," << y;
            }
        }
    // The 16 by 16 area holds four 8 by 8 tiles, each with 8 rows of three set pixels, 96 in all.
    EXPECT_EQ(set, 4 * 8 * 3) << "three pixels of each pattern row";
    // The first row of the slash pattern: its three leftmost pixels.
    EXPECT_EQ((std::vector<int>{whole[0][0], whole[0][1], whole[0][2], whole[0][3], whole[0][7]}),
              (std::vector<int>{5, 5, 5, 0, 0}));

    // The slash bar is still on the screen here, so a blank result shows that an empty fill paints
    // colour 0 over it rather than leaving it alone.
    bgi::setfillstyle(bgi::EMPTY_FILL, 5);
    bgi::bar(0, 0, 15, 15);
    EXPECT_TRUE(lit().empty());
}

} // namespace
