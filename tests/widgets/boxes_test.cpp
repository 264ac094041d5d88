#include "widgets/boxes.h"

#include "widget_fixture.h"
#include "widgets/colours.h"

using namespace widget_test;
using namespace widgets;

namespace {

using BoxesTest = WidgetTest;

TEST_F(BoxesTest, ButtonWithoutCornerSizesItselfToTheText) {
    struct Case {
        int bevel;
        const char* text;
        int width, height; // x2 - x1, y2 - y1
    } cases[] = {
        {0, "ABCD", 52, 28},
        {3, "ABCD", 58, 34},
        {5, "", 22, 38},
        {2, "OK", 36, 32},
    };
    for (const Case& c : cases) {
        std::memset(platform::screen().pixels, 0, sizeof platform::screen().pixels);
        const int x1 = 100, y1 = 100, x2 = x1 + c.width, y2 = y1 + c.height;
        draw_button(x1, y1, 0, 0, c.text, 15, 1, 9, c.bevel, 0, false, 4);
        SCOPED_TRACE(c.text);
        EXPECT_EQ(pixel(x2, y1), 3);     // cyan outline, top right
        EXPECT_EQ(pixel(x1, y2), 3);     // bottom left
        EXPECT_EQ(pixel(x2 + 1, y1), 0); // nothing beyond, above the shadow
        EXPECT_EQ(pixel(x2 + 4, y2 + 4), 0);
        EXPECT_EQ(pixel(x2 + 5, y2 + 5), 0);
        if (c.bevel > 0) {
            EXPECT_EQ(pixel(x1 + 1, y1 + 1), 9);                     // face
            EXPECT_EQ(pixel(x1 + c.bevel + 1, y1 + c.bevel + 1), 0); // inner black frame
        }
    }
}

TEST_F(BoxesTest, ButtonTextIsCentredOrIndentedAndColoursComeBack) {
    console::current_window().fg = 7;
    console::current_window().bg = 2;
    // 200 wide, bevel 3: centred 8-pixel text starts at x1 + 3 + 4 + (193 - 105 - 8) / 2.
    draw_button(0, 0, 200, 40, "I", 15, 1, 9, 3, 0, false, 0);
    const int centred = 3 + 4 + ((200 - 3 - 4) - (3 + 2) - 8) / 2;
    EXPECT_GT(count_colour(centred, 0, centred + 7, 40, 15), 0);
    EXPECT_EQ(count_colour(8, 0, centred - 1, 40, 15), 0);
    draw_button(0, 100, 200, 140, "I", 15, 1, 9, 3, 10, true, 0);
    const int indented = 3 + 10 + 2;
    EXPECT_GT(count_colour(indented, 100, indented + 7, 140, 15), 0);
    EXPECT_EQ(count_colour(8, 100, indented - 1, 140, 15), 0);
    EXPECT_EQ(console::current_window().fg, 7);
    EXPECT_EQ(console::current_window().bg, 2);
    // Text y: y1 + 5 + ((y2 - 5) - (y1 + 5) - 16) / 2 = y1 + 12: the glyph cell is rows 112-127.
    EXPECT_EQ(count_colour(0, 100, 200, 111, 15), 0);
    EXPECT_EQ(count_colour(0, 128, 200, 140, 15), 0);
}

TEST_F(BoxesTest, PanelFrameRingsAndShadow) {
    draw_panel(100, 100, 200, 180, 4);
    const int ring[] = {0, 8, 7, 15, 7, 0}; // colour at inset k
    for (int k = 0; k < 6; ++k) EXPECT_EQ(pixel(150, 100 + k), ring[k]) << "inset " << k;
    EXPECT_EQ(pixel(150, 100 + 6), 4);
    EXPECT_EQ(pixel(203, 183), 0); // shadow
    EXPECT_EQ(pixel(206, 186), 0);
    platform::screen().pixels[186][207] = 5;
    platform::screen().pixels[187][206] = 5;
    draw_panel(100, 100, 200, 180, 4);
    EXPECT_EQ(pixel(207, 186), 5); // the shadow ends 6 pixels out
    EXPECT_EQ(pixel(206, 187), 5);
}

TEST_F(BoxesTest, RaisedBoxEdges) {
    std::memset(platform::screen().pixels, 6, sizeof platform::screen().pixels);
    draw_raised_box(100, 100, 200, 200, 8, 7);
    EXPECT_EQ(pixel(100, 150), 15); // outer left edge
    EXPECT_EQ(pixel(150, 100), 15); // outer top edge
    EXPECT_EQ(pixel(200, 150), 8);  // outer right edge
    EXPECT_EQ(pixel(150, 200), 8);  // outer bottom edge
    EXPECT_EQ(pixel(104, 150), 0);  // sunken frame at inset 4
    EXPECT_EQ(pixel(196, 150), 15); // its right and bottom edges in white
    EXPECT_EQ(pixel(150, 196), 15);
    EXPECT_EQ(pixel(150, 150), 7);
    EXPECT_EQ(pixel(205, 150), 0); // right shadow strip
    EXPECT_EQ(pixel(150, 205), 0); // bottom shadow strip
    EXPECT_EQ(pixel(105, 205), 6); // the shadow starts depth pixels in
    EXPECT_EQ(pixel(205, 105), 6);
}

TEST_F(BoxesTest, ColourSlotIsOneSlotNotAStack) {
    set_colours(1, 2);
    save_colours();
    set_colours(3, 4);
    save_colours();
    set_colours(5, 6);
    restore_colours();
    EXPECT_EQ(console::current_window().fg, 3);
    EXPECT_EQ(console::current_window().bg, 4);
}

} // namespace
