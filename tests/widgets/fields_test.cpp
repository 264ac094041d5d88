/*
 * Feeds keys to number_field and text_field, then compares the returned key, the stored value and
 * what was drawn; put_field_cell is checked by its drawing alone. Keys must be queued before the
 * call, because the widget reads them while it runs. The recorder g_texts carries over between
 * calls, so it is emptied before each call whose texts are compared. Columns and rows count from
 * 1, in cells of 8 by 16 pixels.
 */
#include "widget_fixture.h"
#include "widgets/number_field.h"
#include "widgets/text_field.h"

using namespace widget_test;
using namespace widgets;
using input::KEY_BACKSPACE, input::KEY_DEL, input::KEY_DOWN, input::KEY_ENTER, input::KEY_ESC,
    input::KEY_LEFT, input::KEY_RIGHT, input::KEY_UP;

namespace {

class FieldsTest : public WidgetTest {
  protected:
    // The first pair, 15 on 1, is the field at rest; the second, 14 on 4, is the field being
    // edited.
    void SetUp() override {
        WidgetTest::SetUp();
        set_field_colours(15, 1, 14, 4);
    }
};

TEST_F(FieldsTest, NumberFieldEditsLikeACalculator) {
    // The text is width + 1 cells wide, and a digit enters at its right end. With width 2, a
    // stored 0 goes through 01, 015 and 150, and Enter then cuts 150 to the upper bound 99. A
    // minus wipes the digits, an unknown key such as x only causes a redraw, and Esc or an arrow
    // drops the edit and keeps the starting value.
    struct Case {
        int16_t start;
        int width;
        long upper, lower;
        std::vector<int> keys;
        int16_t result;
        int16_t stored;
        std::vector<std::string> shown; // the text in the edit colours after each key
    } cases[] = {
        {0,
         4,
         9999,
         -9999,
         {KEY_DEL, '1', '2', '3', KEY_BACKSPACE, KEY_ENTER},
         13,
         12,
         {"     ", "    1", "   12", "  123", "   12"}},
        // The digits of the stored value stay in the text until shifted out.
        {0, 4, 9999, -9999, {'1', '2', '3', KEY_ENTER}, 13, 123, {"   01", "  012", " 0123"}},
        {7, 4, 9999, -9999, {'-', '5', KEY_ENTER}, 13, -5, {"    -", "   -5"}},
        {0, 2, 99, 0, {'1', '5', '0', KEY_ENTER}, 13, 99, {" 01", "015", "150"}},
        {50, 2, 99, 0, {'-', '5', KEY_ENTER}, 13, 0, {"  -", " -5"}},
        {42, 4, 9999, -9999, {'9', 'x', KEY_ESC}, 27, 42, {"  429", "  429"}},
        {42, 4, 9999, -9999, {'9', KEY_UP}, KEY_UP, 42, {"  429"}},
        {42, 4, 9999, -9999, {KEY_LEFT}, KEY_LEFT, 42, {}},
        {42, 4, 9999, -9999, {KEY_RIGHT}, KEY_RIGHT, 42, {}},
        {42, 4, 9999, -9999, {'1', KEY_DOWN}, KEY_DOWN, 42, {"  421"}},
        {5, 12, 999999, 0, {'7', KEY_ENTER}, 13, 57, {"        57"}}, // width limited to 9
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.start << " width " << c.width);
        g_texts.clear();
        for (int k : c.keys) platform::push_key(key_word(k));
        int16_t value = c.start;
        EXPECT_EQ(number_field(10, 5, c.width, c.upper, c.lower, value, true), c.result);
        EXPECT_EQ(value, c.stored);
        const auto texts = recorded_texts();
        // shown normal, then in edit colours once and after each key but the last
        ASSERT_EQ(texts.size(), c.shown.size() + 3);
        // Entries 0 and 1 are drawn before any key, so the text after key i is entry i + 2; the
        // last entry is the redraw on leaving.
        for (size_t i = 0; i < c.shown.size(); ++i) EXPECT_EQ(texts[i + 2], c.shown[i]);
    }
}

TEST_F(FieldsTest, NumberFieldForcesTheStoredValueBeforeAnyKey) {
    struct Case {
        int16_t start;
        long upper, lower;
        int16_t stored;
        const char* shown;
    } cases[] = {
        {120, 99, 0, 99, "   99"},
        {-3, 99, 0, 0, "    0"},
        {7, 5, 10, 10, "   10"}, // crossed bounds: the lower one wins
    };
    // No key is queued: with false as its last argument the field draws once and returns KEY_ESC
    // without waiting. In the crossed case 7 is over the upper bound 5, yet 10 is stored, since
    // the lower bound has the last word.
    for (const Case& c : cases) {
        g_texts.clear();
        int16_t value = c.start;
        EXPECT_EQ(number_field(1, 1, 4, c.upper, c.lower, value, false), KEY_ESC);
        EXPECT_EQ(value, c.stored);
        EXPECT_EQ(recorded_texts(), std::vector<std::string>{c.shown});
    }
}

TEST_F(FieldsTest, NumberFieldSitsOneCellRightAndBelowInItsColours) {
    console::current_window().fg = 2;
    console::current_window().bg = 0;
    // With equal text and background colours the whole field is one solid block, so its area can
    // be counted exactly: 5 cells of 8 by 16 make 640 pixels.
    set_field_colours(4, 4, 6, 6); // digits hidden in their own colour
    int16_t value = 1234;
    push_keys({KEY_ENTER});
    number_field(10, 5, 4, 9999, 0, value, true);
    // Shown at column 11, row 6: pixels x 80..119, y 80..95, all in colour 4.
    EXPECT_EQ(count_colour(80, 80, 119, 95, 4), 40 * 16);
    EXPECT_EQ(pixel(79, 85), 0);
    EXPECT_EQ(console::current_window().fg, 2);
}

TEST_F(FieldsTest, PutFieldCellBlanksTheWholeWidth) {
    std::memset(platform::screen().pixels, 12, sizeof platform::screen().pixels);
    // The strip is blanked first and the text drawn over it, which is why a short text leaves none
    // of the old colour 12 behind. Longer text is cut to the width.
    put_field_cell(3, 2, 14, 1, "AB", 6);
    // Columns 3..8 of row 2: x 16..63, y 16..31.
    EXPECT_EQ(count_colour(16, 16, 63, 31, 12), 0);
    EXPECT_EQ(count_colour(32, 16, 63, 31, 1), 32 * 16); // after the text only background
    EXPECT_EQ(pixel(64, 20), 12);
    EXPECT_EQ(pixel(15, 20), 12);
    g_texts.clear();
    put_field_cell(1, 1, 14, 1, "ABCDEFGH", 3);
    EXPECT_EQ(recorded_texts(), (std::vector<std::string>{"   ", "ABC"}));
}

TEST_F(FieldsTest, TextFieldStartsEmptyUnlessKept) {
    struct Case {
        bool keep;
        const char* expect;
    } cases[] = {{false, ""}, {true, "old"}};
    for (const Case& c : cases) {
        // Twenty characters and the terminator. The pixel check below skips the three cells that
        // "old" may fill; the other 17 cells hold 2176 pixels, and more than 1920 must be
        // background.
        char text[21] = "old";
        console::current_window().fg = 3;
        console::current_window().bg = 5;
        platform::push_key({0x1C0D, 0, true}); // Enter
        EXPECT_EQ(text_field(5, 5, 15, 4, text, 20, c.keep), KEY_ENTER);
        EXPECT_STREQ(text, c.expect);
        EXPECT_EQ(console::window_stack_depth(), 0);
        EXPECT_EQ(console::current_window().fg, 3);
        EXPECT_EQ(console::current_window().bg, 5);
        // the blank strip of 20 cells in the field's background, from column 5 of row 5
        EXPECT_GT(count_colour(32 + 8 * 3, 64, 32 + 8 * 20 - 1, 79, 4), 15 * 8 * 16);
    }
}

} // namespace
