#include "editor/number_fields.h"
#include "editor_fixture.h"
#include "widgets/colours.h"

using namespace editor_test;

namespace {

using NumberFields = EditorTest;

TEST_F(NumberFields, SmallAndLongNumbersAreReadBackAsTheCRuntimeReadsThemAndForcedIntoRange) {
    struct Case {
        bool wide; // edit_long_number, else edit_small_number
        int32_t stored, maximum;
        const char* keys;
        int32_t result;
    } cases[] = {
        {false, -5, 9999, "<Enter>", 0},        // a stored negative is shown and kept as 0
        {false, 120, 99, "<Enter>", 99},        // forced to the maximum before the edit
        {false, 0, 9999, "12345<Enter>", 1235}, // four characters: the last one overtyped
        {false, 12345, 30000, "<Enter>", 1234}, // a longer stored text is cut to the field
        {false, 7, 9999, "-12<Enter>", 0},      // a minus sign and digits
        {false, 7, 9999, "abc<Enter>", 0},      // not a number
        {false, 7, 9999, " 42<Enter>", 42},     // leading blanks
        {false, 7, 99, "4x5<Enter>", 4},        // digits up to the first non-digit
        {false, 7, 9999, "3<Esc>", 7},          // ESC gives the text back as it was
        {true, 0, 99999999, "123456789<Enter>", 12345679}, // eight characters
        {true, -1, 99999999, "<Enter>", 0},
        {true, 99999999, 99999999, "<Enter>", 99999999},
        {true, 5, 99999999, "+77<Enter>", 77},
        {true, 5, 1000, "5000<Enter>", 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.stored << " " << c.keys);
        int32_t result = -99;
        const Outcome o = run_on_script(c.keys, [&] {
            platform::push_key({'9', 0, true}); // typed ahead: flushed, never read
            result = c.wide
                         ? editor::edit_long_number(10, 5, 15, 1, c.stored, "", c.maximum)
                         : editor::edit_small_number(10, 5, 15, 1, static_cast<int16_t>(c.stored),
                                                     "", static_cast<int16_t>(c.maximum));
            data::definitions.spare_numbers[0] = result; // handed back to the test
        });
        ASSERT_TRUE(o.returned);
        EXPECT_EQ(o.definitions.spare_numbers[0].get(), c.result);
    }
}

TEST_F(NumberFields, TheSmallFieldFollowsItsLabelAndBothStayOnTheScreen) {
    const std::string label = jo("힘: ");
    const Outcome o = run_on_script("42<Enter>", [&] {
        console::base_window().fg = 7;
        console::base_window().bg = 0;
        editor::edit_small_number(10, 5, 14, 4, 3, label.c_str(), 99);
        data::definitions.spare_numbers[0] =
            console::current_window().fg * 16 + console::current_window().bg;
    });
    ASSERT_TRUE(o.returned);
    EXPECT_EQ(o.definitions.spare_numbers[0].get(), 7 * 16 + 0); // colours restored
    EXPECT_TRUE(o.shows("힘: "));
    // The label, the blank field, the starting text and each key as it is typed.
    EXPECT_EQ(o.texts, (std::vector<std::string>{"힘: ", "    ", "3", "4", "2"}));
    // The label's four cells (10-13) and the field's four (14-17), red behind them.
    EXPECT_EQ(o.marked_cells(5, 0), 8);
    for (int col = 10; col <= 17; ++col) EXPECT_EQ(o.at((col - 1) * 8, 4 * 16), 4) << col;
}

TEST_F(NumberFields, TheWideFieldLeavesOnlyItsClearedStripBehind) {
    const std::string label = jo("가격");
    struct Case {
        int32_t stored;
        const char* keys;
        int32_t result;
    } cases[] = {
        {500, "<Enter>", 500},
        {-3, "<Enter>", 0},
        {1, "123456789<Enter>", 12345679},
        {1, "x<Enter>", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        const Outcome o = run_on_script(c.keys, [&] {
            data::definitions.spare_numbers[0] =
                editor::edit_wide_number(28, 4, c.stored, label.c_str(), 9);
            data::definitions.spare_numbers[1] =
                console::current_window().fg * 16 + console::current_window().bg;
        });
        ASSERT_TRUE(o.returned);
        EXPECT_EQ(o.definitions.spare_numbers[0].get(), c.result);
        EXPECT_EQ(o.definitions.spare_numbers[1].get(), 15 * 16 + 9); // white on the background
        EXPECT_TRUE(o.shows("가격:"));
        EXPECT_EQ(o.marked_cells(4, 9), 80 - 40); // the strip of 40 cells is blank light blue
        EXPECT_EQ(o.at(27 * 8 - 1, 3 * 16), 0);
        EXPECT_EQ(o.at(67 * 8, 3 * 16), 0);
    }
}

TEST_F(NumberFields, ClearStripBlanksFortyCellsAndKeepsTheColours) {
    console::base_window().fg = 14;
    console::base_window().bg = 8;
    editor::clear_strip(3, 2, 4);
    for (int col = 1; col <= 80; ++col)
        EXPECT_EQ(pixel((col - 1) * 8 + 3, 16 + 5), col >= 3 && col < 43 ? 4 : 0) << col;
    EXPECT_EQ(console::current_window().fg, 14);
    EXPECT_EQ(console::current_window().bg, 8);
}

} // namespace
