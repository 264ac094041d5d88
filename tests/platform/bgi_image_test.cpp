/*
 * Checks saving and restoring screen areas: the buffer size, its planar layout, the ways of
 * combining an image with the pixels under it, clipping and the size limit. The fixture paints a
 * pattern that can be recomputed from the coordinates, so expected pixels need no stored copy.
 * grab sizes a buffer with imagesize and fills it with getimage, and the tests then inspect the
 * bytes or pass them to putimage.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <vector>

#include "platform/bgi/bgi.h"
#include "platform/host/surface.h"

namespace {

class BgiImage : public ::testing::Test {
  protected:
    void SetUp() override {
        int driver = bgi::VGA, mode = bgi::VGAHI;
        bgi::initgraph(&driver, &mode, "");
        ASSERT_EQ(bgi::graphresult(), bgi::grOk);
        // Every colour in every column phase.
        for (int y = 0; y < platform::SCREEN_HEIGHT; ++y)
            for (int x = 0; x < platform::SCREEN_WIDTH; ++x) px(x, y) = colour_at(x, y);
    }
    // 7 is odd, so any 16 neighbouring pixels of a row show all 16 colours: row 0 starts 0, 7, 14,
    // 5.
    static uint8_t colour_at(int x, int y) { return static_cast<uint8_t>((x * 7 + y * 3) & 15); }
    static uint8_t& px(int x, int y) { return platform::screen().pixels[y][x]; }
    // Corners are inclusive. The area must be small enough for imagesize to give a real size,
    // since a larger one is not copied and leaves the 0xAA filler.
    static std::vector<uint8_t> grab(int l, int t, int r, int b) {
        std::vector<uint8_t> buffer(bgi::imagesize(l, t, r, b), 0xAA);
        bgi::getimage(l, t, r, b, buffer.data());
        return buffer;
    }
};

TEST_F(BgiImage, ImagesizeIsTheSixteenColourPlanarSize) {
    // The size is 6 bytes plus four planes of whole bytes per row: columns 16 to 167 are 152
    // pixels, or 19 bytes. At full width 204 rows take 65286 bytes; 205 would take 65606, more
    // than 16 bits hold, so the answer is 0xFFFF.
    struct Case {
        int l, t, r, b;
        unsigned size;
    } cases[] = {
        {0, 0, 0, 0, 6 + 4 * 1 * 1},
        {5, 5, 12, 5, 6 + 4 * 1 * 1},       // 8 pixels: one byte per plane
        {5, 5, 13, 5, 6 + 4 * 2 * 1},       // 9 pixels: two
        {16, 32, 167, 47, 6 + 4 * 19 * 16}, // a menu line's label
        {167, 47, 16, 32, 6 + 4 * 19 * 16}, // corners swapped
        {0, 0, 639, 203, 6 + 4 * 80 * 204}, // the largest full-width area
        {0, 0, 639, 204, 0xFFFF},
        {0, 0, 639, 479, 0xFFFF},
        {INT_MIN, 0, INT_MAX, 0, 0xFFFF},
        {0, INT_MIN, 0, INT_MAX, 0xFFFF},
    };
    for (const Case& c : cases)
        EXPECT_EQ(bgi::imagesize(c.l, c.t, c.r, c.b), c.size)
            << c.l << "," << c.t << "," << c.r << "," << c.b;
}

TEST_F(BgiImage, BufferHoldsTheSizeAndFourBitPlanesPerRow) {
    px(100, 10) = 0x5; // planes 0 and 2
    px(108, 10) = 0xA; // planes 1 and 3, second byte of each plane
    std::vector<uint8_t> buffer = grab(100, 10, 108, 11);
    ASSERT_EQ(buffer.size(), 6u + 4 * 2 * 2);
    // The header holds width - 1 and height - 1 as 16-bit values, low byte first: 9 by 2 pixels
    // gives 8 and 1.
    EXPECT_EQ((std::vector<uint8_t>(buffer.begin(), buffer.begin() + 4)),
              (std::vector<uint8_t>{8, 0, 1, 0}));
    // Row 0, planes 0..3, two bytes each; only the leftmost bits of interest.
    EXPECT_EQ(buffer[4] & 0x80, 0x80);
    // Plane p of row 0 starts at offset 4 + 2 * p, and column 108 is the top bit of the byte after
    // it. Colour 5 therefore sets offsets 4 and 8 but not 6 and 10, while colour 0xA sets 7 and 11
    // but not 5.
    EXPECT_EQ(buffer[6] & 0x80, 0x00);
    EXPECT_EQ(buffer[8] & 0x80, 0x80);
    EXPECT_EQ(buffer[10] & 0x80, 0x00);
    EXPECT_EQ(buffer[5] & 0x80, 0x00);
    EXPECT_EQ(buffer[7] & 0x80, 0x80);
    EXPECT_EQ(buffer[11] & 0x80, 0x80);
}

TEST_F(BgiImage, PutimageRestoresWhatGetimageSaved) {
    // The areas include a single pixel, one that starts and ends in mid-byte, and one in the
    // screen's last corner.
    struct Area {
        int l, t, r, b;
    } areas[] = {{0, 0, 0, 0}, {3, 4, 17, 9}, {16, 32, 167, 47}, {600, 470, 639, 479}};
    for (const Area& a : areas) {
        std::vector<uint8_t> saved = grab(a.l, a.t, a.r, a.b);
        // The screen is blanked after saving, so the pixels that come back can only be from the
        // buffer.
        bgi::setfillstyle(bgi::SOLID_FILL, 0);
        bgi::bar(0, 0, 639, 479);
        bgi::putimage(a.l, a.t, saved.data(), bgi::COPY_PUT);
        for (int y = 0; y < platform::SCREEN_HEIGHT; ++y)
            for (int x = 0; x < platform::SCREEN_WIDTH; ++x) {
                bool in = x >= a.l && x <= a.r && y >= a.t && y <= a.b;
                ASSERT_EQ(px(x, y), in ? colour_at(x, y) : 0) << x << "," << y;
            }
        // Repaints the pattern that the bar wiped, before the next area is saved.
        SetUp();
    }
}

TEST_F(BgiImage, OperationsCombineWithThePixelsUnder) {
    std::vector<uint8_t> saved = grab(0, 0, 15, 0); // colours 0..15 in some order
    const uint8_t under = 0x6;
    struct Case {
        int op;
        // A plain function pointer works because the lambdas capture nothing; under is a constant.
        // For image colour 3 over 6 they give 3, 12, 5, 7 and 2 in the order listed.
        uint8_t (*expect)(uint8_t image);
    } cases[] = {
        {bgi::COPY_PUT, [](uint8_t c) { return c; }},
        {bgi::NOT_PUT, [](uint8_t c) { return static_cast<uint8_t>(~c & 15); }},
        {bgi::XOR_PUT, [](uint8_t c) { return static_cast<uint8_t>(c ^ under); }},
        {bgi::OR_PUT, [](uint8_t c) { return static_cast<uint8_t>(c | under); }},
        {bgi::AND_PUT, [](uint8_t c) { return static_cast<uint8_t>(c & under); }},
    };
    for (const Case& c : cases) {
        // Laid down again for each operation, because the previous one changed the row.
        for (int x = 0; x < 16; ++x) px(x, 20) = under;
        bgi::putimage(0, 20, saved.data(), c.op);
        for (int x = 0; x < 16; ++x)
            EXPECT_EQ(px(x, 20), c.expect(colour_at(x, 0))) << "op " << c.op << " x " << x;
    }
    // Inverting twice gives the image back.
    bgi::putimage(0, 30, saved.data(), bgi::NOT_PUT);
    std::vector<uint8_t> inverted = grab(0, 30, 15, 30);
    bgi::putimage(0, 40, inverted.data(), bgi::NOT_PUT);
    for (int x = 0; x < 16; ++x) EXPECT_EQ(px(x, 40), colour_at(x, 0));
}

TEST_F(BgiImage, PutimageIsClippedToTheViewportAndTheScreen) {
    for (auto& row : platform::screen().pixels) std::fill(std::begin(row), std::end(row), 0);
    // Inverting an all-zero image writes 15 wherever it lands, so a non-zero pixel marks exactly
    // where the image was put.
    std::vector<uint8_t> saved = grab(0, 0, 19, 19); // all 0, put inverted as 15
    struct Case {
        int vl, vt, vr, vb; // viewport, clipping on
        int x, y;           // where the image goes, viewport-relative
    } cases[] = {
        {0, 0, 639, 479, 630, 470},   {0, 0, 639, 479, -15, -12},
        {100, 100, 199, 199, -5, 90}, {100, 100, 199, 199, 95, -7},
        {0, 0, 639, 479, INT_MAX, 0}, {100, 100, 199, 199, INT_MIN, INT_MIN},
    };
    for (const Case& c : cases) {
        for (auto& row : platform::screen().pixels) std::fill(std::begin(row), std::end(row), 0);
        bgi::setviewport(c.vl, c.vt, c.vr, c.vb, 1);
        bgi::putimage(c.x, c.y, saved.data(), bgi::NOT_PUT);
        for (int y = 0; y < platform::SCREEN_HEIGHT; ++y)
            for (int x = 0; x < platform::SCREEN_WIDTH; ++x) {
                // The pixel's position within the image. With the viewport at 100 and the image at
                // -5, screen column 100 is image column 5, so the first five columns are cut off.
                long ix = long{x} - c.vl - c.x, iy = long{y} - c.vt - c.y;
                bool in_image = ix >= 0 && ix < 20 && iy >= 0 && iy < 20;
                bool in_view = x >= c.vl && x <= c.vr && y >= c.vt && y <= c.vb;
                ASSERT_EQ(px(x, y) != 0, in_image && in_view) << x << "," << y;
            }
    }
}

TEST_F(BgiImage, AnAreaTooLargeForImagesizeIsNotCopied) {
    // The filler byte shows whether getimage wrote anything: the call must report an error and
    // leave the whole buffer as it was.
    std::vector<uint8_t> buffer(0x10000, 0xAA);
    bgi::getimage(0, 0, 639, 479, buffer.data());
    EXPECT_EQ(bgi::graphresult(), bgi::grError);
    EXPECT_TRUE(std::all_of(buffer.begin(), buffer.end(), [](uint8_t b) { return b == 0xAA; }));
}

} // namespace
