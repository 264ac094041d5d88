/*
 * Draws the screen frame from a list of lines and checks where the banner, title, rule and help
 * lines land. The first line is the title, the others are help, and an empty string ends the list.
 * Positions come from pixels, wording and drawing order from the recorded texts.
 */
#include "widgets/screen_frame.h"

#include "widget_fixture.h"

using namespace widget_test;
using namespace widgets;

namespace {

using ScreenFrameTest = WidgetTest;

// Some white text pixels in the help column area of a text row.
bool row_has_text(int row) {
    // Rows count from 1 and are 16 pixels high, so row 29 is y 448 to 463. Only white counts,
    // which keeps the yellow rule from passing as text.
    const int y = (row - 1) * 16;
    return count_colour(16, y, 400, y + 15, 15) > 0;
}

TEST_F(ScreenFrameTest, HelpLinesEndOnRow29BelowAYellowRule) {
    // Each extra help line moves the rule up 16 pixels: for n lines, title included, it is at 475
    // - 16 * n, so four lines give 411. With a title alone first_row is 30, past the last allowed
    // row 29, so no row may hold text.
    struct Case {
        std::vector<const char*> lines;
        int rule_y;
        int first_row;
    } cases[] = {
        {{"Title", ""}, 459, 30},
        {{"Title", "help one", ""}, 443, 29},
        {{"Title", "help one", "help two", "help three", ""}, 411, 27},
    };
    for (const Case& c : cases) {
        std::memset(platform::screen().pixels, 0, sizeof platform::screen().pixels);
        draw_screen_frame(c.lines.data());
        SCOPED_TRACE(c.rule_y);
        // The terminating empty string is not counted, hence the - 1.
        EXPECT_EQ(help_rule_y(static_cast<int>(c.lines.size()) - 1), c.rule_y);
        EXPECT_EQ(pixel(320, c.rule_y), 14);
        EXPECT_EQ(pixel(0, c.rule_y), 14);
        EXPECT_EQ(pixel(639, c.rule_y), 14);
        EXPECT_EQ(pixel(320, c.rule_y - 1), 1);
        for (int row = 22; row <= 30; ++row)
            EXPECT_EQ(row_has_text(row), row >= c.first_row && row <= 29) << "row " << row;
    }
}

TEST_F(ScreenFrameTest, BannerBarTitleUnderlineAndColours) {
    // Colours the frame does not use itself, so finding them again at the end shows that they were
    // put back.
    console::current_window().fg = 3;
    console::current_window().bg = 5;
    const char* lines[] = {"ABCDE", "help", ""};
    draw_screen_frame(lines);
    EXPECT_EQ(pixel(635, 5), 7);  // grey bar
    EXPECT_EQ(pixel(635, 20), 0); // black rule under it
    EXPECT_EQ(pixel(635, 21), 0);
    EXPECT_EQ(pixel(635, 22), 1);                  // blue below
    EXPECT_GT(count_colour(20, 3, 400, 18, 0), 0); // banner text in black
    EXPECT_EQ(pixel(24, 72), 14);                  // underline from x 24 ...
    EXPECT_EQ(pixel(64, 72), 14);                  // ... to 24 + 8 * 5
    EXPECT_EQ(pixel(65, 72), 1);
    EXPECT_GT(count_colour(24, 48, 63, 63, 15), 0); // the title on row 4 from column 4
    const auto texts = recorded_texts();
    ASSERT_EQ(texts.size(), 3u);
    // rfind with position 0 can match only at the start, so this tests the prefix and leaves the
    // rest of the banner open.
    EXPECT_EQ(texts[0].rfind("GLIMMORE VER 1.2 96-02-11 / GLIMMORE: ", 0), 0u) << texts[0];
    EXPECT_EQ(texts[1], "ABCDE");
    EXPECT_EQ(texts[2], "help");
    EXPECT_EQ(console::current_window().fg, 3);
    EXPECT_EQ(console::current_window().bg, 5);
}

TEST_F(ScreenFrameTest, PercentSignsShowAsThemselves) {
    // Used as a format, "%d%%" would lose a percent sign and %s and %n would read arguments that
    // were never passed, so the lines have to be printed as plain data.
    const char* lines[] = {"100%s done %n", "%d%%", ""};
    draw_screen_frame(lines);
    const auto texts = recorded_texts();
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[1], "100%s done %n");
    EXPECT_EQ(texts[2], "%d%%");
}

} // namespace
