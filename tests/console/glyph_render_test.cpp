// Glyphs on the screen: the effect transforms, the attribute switches, the
// opaque and transparent routines, clipping and the text scale.
#include "console_fixture.h"

namespace console_test {
namespace {

// Rows of a narrow glyph as a picture: '#' set, '.' clear.
std::vector<std::string> picture(const uint8_t* g, int rows, int bytes_per_row) {
    std::vector<std::string> out;
    for (int r = 0; r < rows; ++r) {
        std::string line;
        // The highest bit is the leftmost pixel, so 0x18 reads "...##...". In a wide glyph c / 8
        // steps to the second byte of the row at column 8.
        for (int c = 0; c < 8 * bytes_per_row; ++c)
            line += (g[r * bytes_per_row + c / 8] & (0x80 >> (c % 8))) ? '#' : '.';
        out.push_back(line);
    }
    return out;
}

// Calls the transforms directly on a buffer, so no console or fixture is needed. They change the
// glyph in place. Bold adds a copy shifted one pixel right: 0x81 becomes 0x81 | 0x40 = 0xC1, and
// the bit pushed out at the right edge is lost. Outline keeps only the blank pixels directly
// above, below, left or right of ink.
TEST(GlyphEffects, TransformSmallFixtures) {
    struct Case {
        const char* what;
        void (*effect)(uint8_t*);
        int bytes_per_row;
        std::vector<uint8_t> rows; // first rows; the rest are zero
        std::vector<std::string> want;
    };
    const Case cases[] = {
        {"bold widens to the right", bold_narrow, 1, {0x10, 0x81}, {"...##...", "##.....#"}},
        {"outline of a 2x2 block is a plus-shaped ring",
         outline_narrow,
         1,
         {0x00, 0x18, 0x18, 0x00},
         {"...##...", "..#..#..", "..#..#..", "...##..."}},
        {"outline at the glyph's edges stays inside it",
         outline_narrow,
         1,
         {0x80},
         {".#......", "#......."}},
        {"inverse complements", inverse_narrow, 1, {0x0F}, {"####....", "########"}},
        {"wide bold carries across the halves", bold_wide, 2, {0x01, 0x00}, {".......##......."}},
        {"wide outline across the halves",
         outline_wide,
         2,
         {0x00, 0x00, 0x01, 0x80, 0x00, 0x00},
         {".......##.......", "......#..#......", ".......##......."}},
        {"wide inverse", inverse_wide, 2, {0xF0, 0x0F}, {"....########....", "################"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Large enough for a wide glyph of 16 rows by 2 bytes; a narrow one uses the first 16
        // bytes.
        uint8_t g[32] = {};
        std::copy(c.rows.begin(), c.rows.end(), g);
        c.effect(g);
        const auto got = picture(g, 16, c.bytes_per_row);
        for (size_t r = 0; r < c.want.size(); ++r) EXPECT_EQ(got[r], c.want[r]) << "row " << r;
        // Rows without ink stay blank under bold and outline but turn solid under inverse, so the
        // expected filler depends on the effect.
        const std::string blank(8 * c.bytes_per_row,
                                c.effect == inverse_narrow || c.effect == inverse_wide ? '#' : '.');
        for (size_t r = c.want.size(); r < 16; ++r) EXPECT_EQ(got[r], blank) << "row " << r;
    }
}

// The pixels of the cell at (x, y): 'f' fg, 'b' bg, '?' anything else.
std::vector<std::string> cell_pixels(int x, int y, int w, int h, int fg, int bg) {
    std::vector<std::string> out;
    for (int r = 0; r < h; ++r) {
        std::string line;
        for (int c = 0; c < w; ++c) {
            const int p = pixel(x + c, y + r);
            // fg is tested first, so the two colours must differ for the picture to mean anything.
            // Callers may pass the colour of the old picture as bg to check that it was left
            // alone.
            line += p == fg ? 'f' : p == bg ? 'b' : '?';
        }
        out.push_back(line);
    }
    return out;
}

TEST_F(ConsoleTest, BoldThenInverseDrawTheInvertedBoldStroke) {
    TextWindow& w = current_window();
    w.fg = 14;
    w.bg = 1;
    set_bold(1);
    EXPECT_EQ(put_glyph_at('l', 0, 0), 0);
    // Row 5 lies inside the stroke of the test font's l, 0x10 in rows 2 to 13; bold widens it to
    // 0x18.
    EXPECT_EQ(cell_pixels(0, 5, 8, 1, 14, 1)[0], "bbbffbbb");
    set_inverse(1);
    put_glyph_at('l', 8, 0);
    // Shows that bold runs before inverse: 0x18 inverted is 0xE7. The other way round, 0x10 would
    // become 0xEF, and bold would then fill it to 0xFF, a solid row with no letter.
    EXPECT_EQ(cell_pixels(8, 5, 8, 1, 14, 1)[0], "fffbbfff");
    EXPECT_EQ(cell_pixels(8, 0, 8, 1, 14, 1)[0], "ffffffff"); // inverse of blank rows
    set_inverse(0);
    set_bold(0);
    put_glyph_at('l', 16, 0);
    EXPECT_EQ(cell_pixels(16, 5, 8, 1, 14, 1)[0], "bbbfbbbb");
    EXPECT_EQ(w.plain, 0); // switched off, still through the (empty) chains
}

TEST_F(ConsoleTest, InverseSpaceIsASolidCell) {
    current_window().fg = 2;
    current_window().bg = 0;
    set_inverse(1);
    put_glyph_at(' ', 0, 0);
    // A space has no ink, so every pixel seen here comes from the inverse transform; a shortcut
    // that skips blank glyphs would break this.
    for (const std::string& row : cell_pixels(0, 0, 8, 16, 2, 0)) EXPECT_EQ(row, "ffffffff");
}

TEST_F(ConsoleTest, WideGlyphsGoThroughTheWideChain) {
    current_window().fg = 15;
    set_inverse(1);
    put_double_glyph_at(0xD0, 0x65, 0, 0); // test font: only bytes 0..5 have ink
    // Row 15 is bytes 30 and 31 of the glyph, which are zero in the test font, so inverse must
    // fill all 16 pixels across both halves.
    EXPECT_EQ(cell_pixels(0, 15, 16, 1, 15, 0)[0], std::string(16, 'f'));
}

TEST_F(ConsoleTest, AttributeSwitchReportsItsState) {
    struct Step {
        int16_t (*op)(int);
        int mode;
        int16_t result;
    };
    // The steps run in order on one window, so each result depends on those before it. Mode 1
    // switches on and 0 switches off; 2, -1 and 7 only report the state, as 1 or 0.
    const Step steps[] = {{set_bold, 2, 0},     {set_bold, 1, 1},    {set_bold, 2, 1},
                          {set_outline, -1, 0}, {set_inverse, 1, 1}, {set_bold, 0, 0},
                          {set_inverse, 7, 1}};
    for (const Step& s : steps) EXPECT_EQ(s.op(s.mode), s.result) << s.mode;
    // Bold was switched off again and inverse is still on, so the window still counts as having an
    // attribute.
    EXPECT_EQ(current_window().attribute, 1);
    reset_glyph_attributes();
    EXPECT_EQ(set_bold(2), 0);
    EXPECT_EQ(set_inverse(2), 0);
    // The reset brings plain back to 1, which switching the effects off one by one does not do, as
    // the bold test shows.
    EXPECT_EQ(current_window().plain, 1);
}

TEST_F(ConsoleTest, OpaqueAndTransparentBlits) {
    // Colour 6 is neither fg nor bg in the calls below, so pixels that were left alone can be told
    // from painted ones.
    std::memset(platform::screen().pixels, 6, sizeof platform::screen().pixels);
    const uint8_t glyph[16] = {0x81, 0x42};
    device_ops.blit_narrow.in_use(0, 0, glyph, 14, 1);
    EXPECT_EQ(cell_pixels(0, 0, 8, 3, 14, 1),
              (std::vector<std::string>{"fbbbbbbf", "bfbbbbfb", "bbbbbbbb"}));
    device_ops.blit_narrow_transparent.in_use(8, 0, glyph, 14, 1);
    // Here b stands for 6, the old picture. Had the routine painted its bg argument, 1, those
    // pixels would show as question marks.
    EXPECT_EQ(cell_pixels(8, 0, 8, 3, 14, 6),
              (std::vector<std::string>{"fbbbbbbf", "bfbbbbfb", "bbbbbbbb"}));
    const uint8_t wide[32] = {0x80, 0x01};
    device_ops.blit_wide_transparent.in_use(16, 0, wide, 3, 1);
    EXPECT_EQ(cell_pixels(16, 0, 16, 2, 3, 6),
              (std::vector<std::string>{"fbbbbbbbbbbbbbbf", std::string(16, 'b')}));
}

TEST_F(ConsoleTest, GlyphAtAnyColumnTouchesOnlyItsOwnPixels) {
    std::memset(platform::screen().pixels, 6, sizeof platform::screen().pixels);
    struct Case {
        int x, y, bytes_per_row;
    };
    // Inside the screen, and hanging over each edge (clipped, nothing outside touched).
    for (const Case c :
         {Case{3, 5, 1}, Case{3, 5, 2}, Case{636, 470, 1}, Case{630, -4, 2}, Case{-5, 100, 2}}) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y << " x" << c.bytes_per_row);
        std::memset(platform::screen().pixels, 6, sizeof platform::screen().pixels);
        uint8_t glyph[32];
        // A solid glyph with equal fg and bg makes the whole cell one colour, so a missing or
        // stray pixel shows whichever colour it should have had.
        std::memset(glyph, 0xFF, sizeof glyph);
        const BlitFn blit =
            c.bytes_per_row == 1 ? device_ops.blit_narrow.in_use : device_ops.blit_wide.in_use;
        blit(c.x, c.y, glyph, 9, 9);
        int painted = 0;
        // Scans the whole screen, not just the surroundings of the cell, so a write that slipped
        // into another row is found too.
        for (int y = 0; y < 480; ++y)
            for (int x = 0; x < 640; ++x) {
                const bool inside =
                    x >= c.x && x < c.x + 8 * c.bytes_per_row && y >= c.y && y < c.y + 16;
                ASSERT_EQ(pixel(x, y), inside ? 9 : 6) << x << "," << y;
                painted += inside;
            }
        // Makes sure the cell overlaps the screen at all. At 636,470 only 4 columns by 10 rows are
        // visible, 40 pixels.
        EXPECT_GT(painted, 0);
    }
}

TEST_F(ConsoleTest, TextScaleEnlargesCellsAndPixels) {
    set_text_scale(2, 2);
    EXPECT_EQ(current_window().cell_width, 16);
    EXPECT_EQ(current_window().cell_height, 32);
    // The window holds the address of an operation slot, not of a routine, so the check compares
    // slots.
    EXPECT_EQ(current_window().narrow_blitter, &device_ops.blit_narrow_scaled);
    current_window().fg = 15;
    put_glyph_at('l', 0, 0); // stroke in glyph column 3, rows 2..13
    // At double size column 3 covers pixels 6 and 7, and rows 2 to 13 cover 4 to 27. The checks
    // take the first and last stroke rows and the blank rows next to them.
    EXPECT_EQ(cell_pixels(0, 4, 16, 1, 15, 0)[0], "bbbbbbffbbbbbbbb");
    EXPECT_EQ(cell_pixels(0, 27, 16, 1, 15, 0)[0], "bbbbbbffbbbbbbbb");
    EXPECT_EQ(cell_pixels(0, 28, 16, 1, 15, 0)[0], std::string(16, 'b'));
    EXPECT_EQ(cell_pixels(0, 3, 16, 1, 15, 0)[0], std::string(16, 'b'));

    set_text_scale(1, 1);
    EXPECT_EQ(current_window().cell_width, 8);
    EXPECT_EQ(current_window().cell_height, 16);
    EXPECT_EQ(current_window().narrow_blitter, &device_ops.blit_narrow);
}

TEST_F(ConsoleTest, CellScaleChangesOnlyThePositiveAxes) {
    // Zero leaves an axis as it is: the width stays 8 while the height becomes 2 x 16 = 32.
    set_cell_scale(0, 2);
    EXPECT_EQ(current_window().cell_width, 8);
    EXPECT_EQ(current_window().cell_height, 32);
    EXPECT_EQ(text_scale().horizontal, 1);
    EXPECT_EQ(text_scale().vertical, 2);
}

TEST_F(ConsoleTest, TransparentScaledProfileKeepsThePicture) {
    std::memset(platform::screen().pixels, 6, sizeof platform::screen().pixels);
    set_glyph_device(SCALED_TRANSPARENT_GLYPHS);
    set_cell_scale(1, 2);
    EXPECT_EQ(current_window().cell_height, 32);
    current_window().fg = 0;
    put_glyph_at('l', 0, 0);
    // The stroke's first row, 2, lands at 2 x 2 = 4 and its column is unscaled. The b pixels are
    // the old colour 6, not a painted background.
    EXPECT_EQ(cell_pixels(0, 4, 8, 1, 0, 6)[0], "bbbfbbbb");
    EXPECT_EQ(cell_pixels(0, 0, 8, 1, 0, 6)[0], "bbbbbbbb");
    set_glyph_device(OPAQUE_GLYPHS);
    // Changing the profile also drops the vertical scale of 2, so a scale wanted with the new
    // profile has to be set after the switch.
    EXPECT_EQ(current_window().cell_height, 16);
}

TEST_F(ConsoleTest, GlyphDeviceWaitsForTheGraphicsMode) {
    // With no graphics device the request leaves the window on the opaque slot it already had.
    gfx::graphics_device().device_kind = gfx::DEVICE_NONE;
    set_glyph_device(TRANSPARENT_GLYPHS);
    EXPECT_EQ(current_window().narrow_blitter, &device_ops.blit_narrow);
}

TEST_F(ConsoleTest, DeviceScrollKeepsColumnsOutsideAndTheBottomRows) {
    // Each pixel holds its own row number, so a value read after the scroll tells which row it
    // came from.
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 12; ++x) pixel(x, y) = static_cast<uint8_t>(y);
    device_scroll_up(3, 1, 5, 6, 2); // rows 3..6 of columns 3..7 move to 1..4
    EXPECT_EQ(pixel(3, 1), 3);
    EXPECT_EQ(pixel(7, 4), 6);
    // Only 6 - 2 = 4 rows have a source inside the area. Unlike scroll_window_up, this operation
    // does not blank the rest, so a caller that wants an empty line must fill it.
    EXPECT_EQ(pixel(5, 5), 5); // bottom rows keep their old pixels
    EXPECT_EQ(pixel(5, 6), 6);
    EXPECT_EQ(pixel(2, 1), 1);
    EXPECT_EQ(pixel(8, 1), 1);
    EXPECT_EQ(pixel(5, 0), 0);
    EXPECT_EQ(pixel(5, 7), 7);
}

} // namespace
} // namespace console_test
