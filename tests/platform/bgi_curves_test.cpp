/*
 * Draws circles, polygons and flood fills through the BGI calls and judges them by reading the
 * screen's pixel array back. The fixture starts graphics before each test, and the tests that loop
 * over cases call SetUp again so that one case's pixels do not count in the next. Simple shapes
 * are compared by the bounding box of their non-zero pixels. Fills are compared pixel by pixel
 * with a separate calculation: edge distance plus a point-in-polygon test for fillpoly, a
 * breadth-first fill for floodfill.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <deque>
#include <utility>
#include <vector>

#include "platform/bgi/bgi.h"
#include "platform/host/surface.h"

namespace {

// The default edges are inside out, so the first lit pixel sets all four of them through min and
// max. A blank screen leaves the box in this state, which equals no real box.
struct Box {
    int l = INT_MAX, t = INT_MAX, r = INT_MIN, b = INT_MIN;
    bool operator==(const Box&) const = default;
};

// Lets a failed comparison of two boxes print as left,top-right,bottom instead of raw bytes.
std::ostream& operator<<(std::ostream& os, const Box& b) {
    return os << b.l << "," << b.t << "-" << b.r << "," << b.b;
}

class BgiCurves : public ::testing::Test {
  protected:
    void SetUp() override {
        int driver = bgi::VGA, mode = bgi::VGAHI;
        bgi::initgraph(&driver, &mode, "");
        ASSERT_EQ(bgi::graphresult(), bgi::grOk);
    }
    // Takes x first although the array is indexed by row. It returns a reference, so tests also
    // plant pixels with it; nothing checks the range, so x and y must lie on the screen.
    static uint8_t& px(int x, int y) { return platform::screen().pixels[y][x]; }
    // The bounding box of the pixels that are not colour 0.
    static Box bounds() {
        Box box;
        for (int y = 0; y < platform::SCREEN_HEIGHT; ++y)
            for (int x = 0; x < platform::SCREEN_WIDTH; ++x)
                if (px(x, y) != 0)
                    box = {std::min(box.l, x), std::min(box.t, y), std::max(box.r, x),
                           std::max(box.b, y)};
        return box;
    }
};

TEST_F(BgiCurves, CirclesAreSymmetricAndFollowTheAspectRatio) {
    // The half height is the radius times xasp / yasp, cut to a whole number: 49 * 13 / 10 = 63.7
    // gives 63, and 30 * 10 / 13 = 23.07 gives 23. The half width is the radius itself.
    struct Case {
        int xasp, yasp, radius, half_height;
    } cases[] = {{10000, 10000, 20, 20}, {1, 1, 1, 1},     {13, 10, 20, 26},
                 {13, 10, 49, 63},       {10, 13, 30, 23}, {13, 10, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.xasp << ":" << c.yasp << " r " << c.radius);
        // Without a fresh screen bounds() would also span the circle of the previous case.
        SetUp();
        bgi::setaspectratio(c.xasp, c.yasp);
        bgi::setcolor(11);
        bgi::circle(200, 150, c.radius);
        EXPECT_EQ(bounds(),
                  (Box{200 - c.radius, 150 - c.half_height, 200 + c.radius, 150 + c.half_height}));
        for (int y = 150 - c.half_height; y <= 150 + c.half_height; ++y)
            for (int x = 200 - c.radius; x <= 200 + c.radius; ++x) {
                // 400 - x mirrors a column about the centre at 200, so 180 pairs with 220; 300 - y
                // does the same for rows about 150.
                ASSERT_EQ(px(x, y), px(400 - x, y)) << x << "," << y;
                ASSERT_EQ(px(x, y), px(x, 300 - y)) << x << "," << y;
                ASSERT_TRUE(px(x, y) == 0 || px(x, y) == 11);
            }
        // A radius of 0 still draws: the box above allows a single pixel, and it must be the
        // centre.
        if (c.radius == 0) {
            EXPECT_EQ(px(200, 150), 11);
        }
    }
}

// The ending screen's balloon: a circle, then a flood fill from its centre
// in another colour bounded by the circle's; nothing leaks out.
TEST_F(BgiCurves, FloodFillInsideACircleStaysInside) {
    bgi::setaspectratio(13, 10);
    for (int r : {1, 2, 3, 15, 49}) {
        SCOPED_TRACE(r);
        SetUp();
        bgi::setaspectratio(13, 10);
        bgi::setcolor(4);
        bgi::circle(300, 200, r);
        // Taken before the fill. The fill colour is not 0, so a leak past the circle's extent
        // would enlarge the box compared below.
        Box outline = bounds();
        bgi::setfillstyle(bgi::SOLID_FILL, 9);
        bgi::floodfill(300, 200, 4);
        EXPECT_EQ(bounds(), outline);
        // At radius 1 the centre may belong to the outline or to the fill, so it is only held to
        // being non-zero, by the column check below.
        if (r > 1) {
            EXPECT_EQ(px(300, 200), 9);
        }
        // Runs strictly between the circle's top and bottom: for radius 15 the half height is 19,
        // so rows 182 to 218 of the centre column must be painted.
        for (int y = 200 - r * 13 / 10 + 1; y < 200 + r * 13 / 10; ++y)
            EXPECT_NE(px(300, y), 0) << y;
    }
}

TEST_F(BgiCurves, FillpolyOfAConcaveArrowIsFilledAndOutlined) {
    // An arrow pointing up with a notch at its base.
    const int arrow[] = {50, 10, 70, 40, 50, 30, 30, 40, 50, 10};
    // Four points leave the polygon open, and the fifth repeats the first. Both calls must draw
    // the same closed arrow.
    for (int points : {4, 5}) {
        SetUp();
        bgi::setcolor(14);
        bgi::setfillstyle(bgi::SOLID_FILL, 2);
        bgi::fillpoly(points, arrow);
        EXPECT_EQ(bounds(), (Box{30, 10, 70, 40}));
        for (int i = 0; i < 4; ++i) EXPECT_EQ(px(arrow[2 * i], arrow[2 * i + 1]), 14) << i;
        // The centre column runs from the tip at 10 to the notch at 30; the rows touching those
        // two corners are left out.
        for (int y = 12; y < 29; ++y) EXPECT_EQ(px(50, y), 2) << y;
        // Inside each wing, and the notch below the arrow's middle left empty.
        EXPECT_EQ(px(60, 33), 2);
        EXPECT_EQ(px(40, 33), 2);
        for (int y = 32; y <= 40; ++y) EXPECT_EQ(px(50, y), 0) << y;
        // No fill pixel lies outside the outline: every row's colours run
        // outline, fill, outline (or just outline).
        for (int y = 10; y <= 40; ++y)
            for (int x = 30; x <= 70; ++x)
                if (px(x, y) == 2) {
                    ASSERT_NE(px(x - 1, y), 0) << x << "," << y;
                    ASSERT_NE(px(x + 1, y), 0) << x << "," << y;
                }
    }
}

// Projects the point onto the line through a and b and clamps t, so a point beyond an end is
// measured to that end. With a (0,0), b (10,0) and the point (13,4), t is 1.3, clamped to 1, and
// the distance is 5. Shapes that repeat their first point have a closing edge of length 0, which
// would otherwise divide by zero.
double distance_to_segment(double x, double y, const int* a, const int* b) {
    double dx = b[0] - a[0], dy = b[1] - a[1];
    double len2 = dx * dx + dy * dy;
    double t = len2 == 0 ? 0 : std::clamp(((x - a[0]) * dx + (y - a[1]) * dy) / len2, 0.0, 1.0);
    return std::hypot(x - (a[0] + t * dx), y - (a[1] + t * dy));
}

// Even-odd ray casting.
bool inside_polygon(double x, double y, const std::vector<int>& p) {
    // Flips once for each edge that crosses the point's row to its right. For the house at
    // (150,30) only the edge at x = 190 counts, so the point is inside.
    bool in = false;
    size_t n = p.size() / 2;
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
        double xi = p[2 * i], yi = p[2 * i + 1], xj = p[2 * j], yj = p[2 * j + 1];
        // The first test counts a corner shared by two edges consistently and rejects level edges,
        // so yj - yi is never 0 in the division.
        if ((yi > y) != (yj > y) && x < xi + (y - yi) * (xj - xi) / (yj - yi)) in = !in;
    }
    return in;
}

// Away from the outline (more than a pixel from every edge) a pixel is
// filled exactly when its centre is inside.
TEST_F(BgiCurves, FillpolyFillsTheInsideOfEachShape) {
    // Points are flat x, y pairs. Some shapes repeat their first point and others leave the
    // closing edge to fillpoly.
    struct Case {
        const char* name;
        std::vector<int> points;
    } cases[] = {
        {"arrow up", {150, 10, 190, 70, 150, 50, 110, 70, 150, 10}},
        {"arrow down", {150, 90, 110, 30, 150, 50, 190, 30}},
        {"house", {110, 10, 190, 10, 190, 50, 150, 70, 110, 50}},
        {"arrow left", {100, 40, 180, 10, 160, 40, 180, 70, 100, 40}},
        {"slanted", {103, 7, 197, 23, 171, 88, 121, 61, 140, 33}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        bgi::setcolor(14);
        bgi::setfillstyle(bgi::SOLID_FILL, 2);
        bgi::fillpoly(static_cast<int>(c.points.size() / 2), c.points.data());
        size_t n = c.points.size() / 2;
        // The window extends past all the shapes, so stray fill beside them is caught as well.
        for (int y = 0; y < 100; ++y)
            for (int x = 90; x < 210; ++x) {
                double nearest = 1e9;
                for (size_t i = 0; i < n; ++i)
                    nearest = std::min(nearest, distance_to_segment(x, y, &c.points[2 * i],
                                                                    &c.points[2 * ((i + 1) % n)]));
                // This close to an edge, outline and rounding decide the colour, so no value is
                // demanded.
                if (nearest <= 1.0) continue;
                ASSERT_EQ(px(x, y), inside_polygon(x, y, c.points) ? 2 : 0) << x << "," << y;
            }
    }
}

TEST_F(BgiCurves, CurvesWithHugeArgumentsStayInTheViewport) {
    bgi::setviewport(100, 100, 199, 199, 1);
    // Outline and fill share a colour, so the middle pixel may come from either.
    bgi::setcolor(3);
    bgi::setfillstyle(bgi::SOLID_FILL, 3);
    bgi::circle(50, 50, INT_MAX);
    bgi::circle(INT_MIN, INT_MAX, 1000000);
    bgi::setaspectratio(INT_MAX, 1);
    bgi::circle(50, 50, INT_MAX);
    const int huge[] = {INT_MIN, INT_MIN, INT_MAX, 0, 0, INT_MAX, INT_MIN, 50, 40, 60};
    bgi::fillpoly(5, huge);
    // If nothing were drawn, the inside-out box would pass these four limits; the check of the
    // middle pixel rules that out.
    Box b = bounds();
    EXPECT_GE(b.l, 100);
    EXPECT_GE(b.t, 100);
    EXPECT_LE(b.r, 199);
    EXPECT_LE(b.b, 199);
    EXPECT_EQ(px(150, 150), 3) << "the huge polygon covers the viewport's middle";
}

// A reference fill: breadth first over 4-neighbours.
void reference_fill(std::vector<uint8_t>& pixels, int x, int y, int border, uint8_t colour) {
    const int w = platform::SCREEN_WIDTH, h = platform::SCREEN_HEIGHT;
    // Visits are kept apart from colours, so a pixel that already has the fill colour is still
    // spread from.
    std::vector<bool> seen(pixels.size());
    std::deque<std::pair<int, int>> queue{{x, y}};
    while (!queue.empty()) {
        auto [cx, cy] = queue.front();
        queue.pop_front();
        // Neighbours are queued unchecked and dropped here, before an index is computed from them.
        if (cx < 0 || cy < 0 || cx >= w || cy >= h) continue;
        size_t i = static_cast<size_t>(cy * w + cx);
        if (seen[i] || pixels[i] == border) continue;
        seen[i] = true;
        pixels[i] = colour;
        queue.insert(queue.end(), {{cx - 1, cy}, {cx + 1, cy}, {cx, cy - 1}, {cx, cy + 1}});
    }
}

TEST_F(BgiCurves, FloodFillCoversExactlyTheConnectedRegion) {
    struct Case {
        const char* name;
        int density; // border pixels per 1000
        int other;   // pixels per 1000 of a colour that is neither border nor fill
    } cases[] = {{"empty screen", 0, 0}, {"few walls", 300, 20}, {"maze", 450, 50}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        // Seeding again with a fixed value makes each case's picture repeatable.
        std::srand(7);
        for (auto& row : platform::screen().pixels)
            for (auto& p : row) {
                int r = std::rand() % 1000;
                // One draw picks among three ranges: in the maze 0 to 449 is border, 450 to 499 is
                // colour 6 and the rest is 0.
                p = r < c.density ? 15 : (r < c.density + c.other ? 6 : 0);
            }
        // The seed may have been drawn as a wall, from which nothing would be filled.
        px(320, 240) = 0;
        // Copied before floodfill changes the screen, row after row, which matches the index used
        // by reference_fill.
        std::vector<uint8_t> expected(&platform::screen().pixels[0][0],
                                      &platform::screen().pixels[0][0] + 640 * 480);
        reference_fill(expected, 320, 240, 15, 12);
        bgi::setfillstyle(bgi::SOLID_FILL, 12);
        bgi::floodfill(320, 240, 15);
        std::vector<uint8_t> got(&platform::screen().pixels[0][0],
                                 &platform::screen().pixels[0][0] + 640 * 480);
        EXPECT_EQ(got, expected);
    }
}

TEST_F(BgiCurves, FloodFillStopsAtItsBorderAndTheViewport) {
    bgi::setcolor(15);
    bgi::rectangle(100, 100, 200, 150);
    px(150, 125) = 5; // other colours inside are filled over
    bgi::setfillstyle(bgi::SOLID_FILL, 2);
    bgi::floodfill(101, 101, 15);
    for (int y = 0; y < platform::SCREEN_HEIGHT; ++y)
        for (int x = 0; x < platform::SCREEN_WIDTH; ++x) {
            bool on_border = (x == 100 || x == 200) && y >= 100 && y <= 150;
            on_border |= (y == 100 || y == 150) && x >= 100 && x <= 200;
            bool inside = x > 100 && x < 200 && y > 100 && y < 150;
            ASSERT_EQ(px(x, y), on_border ? 15 : (inside ? 2 : 0)) << x << "," << y;
        }

    // Seeds on the border or outside the viewport do nothing.
    bgi::setfillstyle(bgi::SOLID_FILL, 7);
    bgi::floodfill(100, 120, 15);
    // Seeds are now relative to the viewport: (-1, 0) is screen (299, 300), one column left of it,
    // and (0, 100) is one row below it.
    bgi::setviewport(300, 300, 399, 399, 1);
    bgi::floodfill(-1, 0, 15);
    bgi::floodfill(0, 100, 15);
    bgi::floodfill(INT_MIN, INT_MAX, 15);
    EXPECT_EQ(px(50, 50), 0);
    EXPECT_EQ(px(150, 125), 2);
    // Inside the viewport the fill ends at its edges.
    bgi::floodfill(50, 50, 15);
    // The box joins the earlier rectangle, starting at 100,100, with the new fill, which must end
    // at 399,399.
    Box b = bounds();
    EXPECT_EQ(px(300, 300), 7);
    EXPECT_EQ(px(399, 399), 7);
    EXPECT_EQ(px(400, 400), 0);
    EXPECT_EQ(px(299, 299), 0);
    EXPECT_EQ(b, (Box{100, 100, 399, 399}));
}

} // namespace
