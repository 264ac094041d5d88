/*
 * Draws text with the built-in 8 x 8 font and compares the screen's pixels with the font table.
 * The fixture starts a cleared VGA screen, and its helpers read a cell back in the same bit layout
 * as the table, so cell() and glyph() can be compared directly. lit() counts pixels over the whole
 * screen, which catches anything drawn outside the expected cells.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "platform/bgi/bgi.h"
#include "platform/host/surface.h"

namespace {

class BgiText : public ::testing::Test {
  protected:
    // Also called from inside tests, where the new initgraph clears the pixels and resets the
    // viewport between cases.
    void SetUp() override {
        int driver = bgi::VGA, mode = bgi::VGAHI;
        bgi::initgraph(&driver, &mode, "");
        ASSERT_EQ(bgi::graphresult(), bgi::grOk);
        bgi::settextstyle(bgi::DEFAULT_FONT, bgi::HORIZ_DIR, 1);
    }
    static uint8_t px(int x, int y) { return platform::screen().pixels[y][x]; }
    // The 8 x 8 cell at (x, y) as glyph rows, a bit for every pixel of `colour`.
    static std::array<uint8_t, 8> cell(int x, int y, uint8_t colour) {
        // Bit 0x80 is the leftmost pixel: column 0 sets 0x80 and column 7 sets 0x01.
        std::array<uint8_t, 8> rows{};
        for (int r = 0; r < 8; ++r)
            for (int c = 0; c < 8; ++c)
                if (px(x + c, y + r) == colour) rows[r] |= static_cast<uint8_t>(0x80 >> c);
        return rows;
    }
    static std::array<uint8_t, 8> glyph(unsigned char code) {
        std::array<uint8_t, 8> rows{};
        std::copy(std::begin(bgi::FONT_8X8[code]), std::end(bgi::FONT_8X8[code]), rows.begin());
        return rows;
    }
    // Colour 0 counts as unlit, so tests must draw in another colour for this count to mean
    // anything.
    static int lit() {
        int n = 0;
        for (const auto& row : platform::screen().pixels)
            n += static_cast<int>(
                std::count_if(std::begin(row), std::end(row), [](uint8_t p) { return p != 0; }));
        return n;
    }
};

TEST(BgiFont, HasTheCodePageShapesTheProgramNeeds) {
    for (int code = 0x21; code < 0x7F; ++code) {
        const uint8_t* g = bgi::FONT_8X8[code];
        EXPECT_TRUE(std::any_of(g, g + 8, [](uint8_t b) { return b != 0; })) << code;
    }
    for (int code : {0x00, 0x20}) {
        const uint8_t* g = bgi::FONT_8X8[code];
        EXPECT_TRUE(std::all_of(g, g + 8, [](uint8_t b) { return b == 0; })) << code;
    }
    const uint8_t* block = bgi::FONT_8X8[0xDB];
    EXPECT_TRUE(std::all_of(block, block + 8, [](uint8_t b) { return b == 0xFF; }));
    // The lower half block and the left half block of the box-drawing range.
    EXPECT_EQ(bgi::FONT_8X8[0xDC][7], 0xFF);
    EXPECT_EQ(bgi::FONT_8X8[0xDC][0], 0x00);
    // 0xF0 is the left four pixels of a row.
    EXPECT_EQ(bgi::FONT_8X8[0xDD][0], 0xF0);
}

TEST_F(BgiText, TextIsDrawnTopLeftInTheDrawingColourOnly) {
    bgi::setcolor(13);
    // The literal is split because A is a hex digit and would otherwise be read as part of the
    // \xDB escape.
    bgi::outtextxy(100, 40,
                   "A\xDB"
                   "A");
    EXPECT_EQ(cell(100, 40, 13), glyph('A'));
    EXPECT_EQ(cell(108, 40, 13), glyph(0xDB));
    EXPECT_EQ(cell(116, 40, 13), glyph('A'));
    int bits = 0;
    // As a plain char '\xDB' may be negative; the unsigned loop variable turns it back into the
    // index 219.
    for (unsigned char c : {'A', '\xDB', 'A'})
        for (uint8_t row : bgi::FONT_8X8[c]) bits += __builtin_popcount(row);
    EXPECT_EQ(lit(), bits) << "nothing but the glyphs' pixels, no background";
}

TEST_F(BgiText, TextIsClippedAtEveryViewportEdge) {
    struct Case {
        int x, y;         // viewport-relative
        int cells_inside; // pixels of a full block left inside (of 64)
    } cases[] = {{-3, 0, 5 * 8},
                 {97, 0, 3 * 8},
                 {0, -6, 8 * 2},
                 {0, 95, 8 * 5},
                 {-8, 0, 0},
                 {100, 0, 0},
                 {-2000000000, -2000000000, 0}};
    // A block at x = -3 loses columns 0 to 2 and keeps 5 x 8 = 40 pixels; at x = 97 only columns
    // 97 to 99 fit, giving 24. The far negative position must clip to nothing as well.
    for (const Case& c : cases) {
        SetUp();
        bgi::setviewport(200, 200, 299, 299, 1);
        bgi::setcolor(1);
        bgi::outtextxy(c.x, c.y, "\xDB");
        EXPECT_EQ(lit(), c.cells_inside) << c.x << "," << c.y;
        for (int y = 0; y < platform::SCREEN_HEIGHT; ++y)
            for (int x = 0; x < platform::SCREEN_WIDTH; ++x)
                if (px(x, y) != 0) {
                    ASSERT_TRUE(x >= 200 && x <= 299 && y >= 200 && y <= 299) << x << "," << y;
                }
    }
    SetUp();
    // Columns 636 to 639 and rows 476 to 479 of the first block fit, 4 x 4 = 16; the second starts
    // at x = 644, off the screen.
    bgi::outtextxy(636, 476, "\xDB\xDB");
    EXPECT_EQ(lit(), 16) << "the screen's corner";
}

TEST_F(BgiText, LargerSizesScaleEachFontPixel) {
    bgi::settextstyle(bgi::DEFAULT_FONT, bgi::HORIZ_DIR, 2);
    bgi::setcolor(15);
    bgi::outtextxy(10, 10, "A");
    for (int r = 0; r < 16; ++r)
        for (int c = 0; c < 16; ++c) {
            // Halving maps each 2 x 2 square to one font pixel: screen rows 4 and 5 both read font
            // row 2.
            bool on = (bgi::FONT_8X8['A'][r / 2] & (0x80 >> (c / 2))) != 0;
            ASSERT_EQ(px(10 + c, 10 + r), on ? 15 : 0) << c << "," << r;
        }
}

} // namespace
