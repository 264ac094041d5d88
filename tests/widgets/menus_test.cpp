/*
 * Runs vertical_menu and scrolling_list on queued keys and checks the returned choice together
 * with the pixels left on the screen. Neither widget clears its drawing on return, so the final
 * highlight can be read afterwards. A key sequence has to end with a key that closes the widget,
 * or the call would go on waiting. The helpers turn highlight colours back into item numbers.
 */
#include "widget_fixture.h"
#include "widgets/scrolling_list.h"
#include "widgets/vertical_menu.h"

using namespace widget_test;
using namespace widgets;
using input::KEY_DEL, input::KEY_DOWN, input::KEY_ENTER, input::KEY_ESC, input::KEY_UP;

namespace {

using MenusTest = WidgetTest;

const char* const THREE[] = {"one", "two", "three"};

// Yellow on the highlight ring of item i of a menu at (200, 200)-(400, ...).
bool highlighted(int i) {
    // Items are 40 pixels apart. The ring lies outside the button, so the samples are 2 and 3
    // pixels above it and 2 pixels to its left.
    const int top = 200 + 40 * i;
    return pixel(300, top - 2) == 14 && pixel(300, top - 3) == 14 && pixel(198, top + 10) == 14;
}

TEST_F(MenusTest, VerticalMenuMovesWithoutWrappingAndOnlyEnterLeaves) {
    // Up on the first item and Down on the last do nothing. The last case runs 1, 2, 2, 1, 0, 0,
    // 0, 1, so wrapping at either end would give another result.
    struct Case {
        int16_t start;
        std::vector<int> keys;
        int16_t chosen;
    } cases[] = {
        {0, {KEY_UP, KEY_ENTER}, 0},
        {2, {KEY_DOWN, KEY_ENTER}, 2},
        {0, {KEY_ESC, 'x', KEY_DEL, KEY_DOWN, KEY_ENTER}, 1},
        {1, {KEY_DOWN, KEY_DOWN, KEY_UP, KEY_UP, KEY_UP, KEY_UP, KEY_DOWN, KEY_ENTER}, 1},
    };
    for (const Case& c : cases) {
        // A ring left over from the previous case would otherwise count as a second highlight.
        std::memset(platform::screen().pixels, 0, sizeof platform::screen().pixels);
        for (int k : c.keys) platform::push_key(key_word(k));
        int16_t selection = c.start;
        EXPECT_EQ(vertical_menu(200, 200, 400, THREE, 3, selection), c.chosen);
        EXPECT_EQ(selection, c.chosen);
        // Checking all three items also proves that the ring is removed from each item the
        // selection has left.
        for (int i = 0; i < 3; ++i) EXPECT_EQ(highlighted(i), i == c.chosen) << "item " << i;
    }
}

TEST_F(MenusTest, VerticalMenuDrawsEveryItemAsAButton) {
    push_keys({KEY_ENTER});
    int16_t selection = 0;
    vertical_menu(200, 200, 400, THREE, 3, selection);
    for (int i = 0; i < 3; ++i) {
        const int top = 200 + 40 * i;
        EXPECT_EQ(pixel(300, top), 3);      // cyan outline
        EXPECT_EQ(pixel(201, top + 15), 9); // light blue face
        EXPECT_EQ(pixel(405, top + 35), 0); // shadow
    }
    // Three texts in all: drawing the highlight does not print a label again.
    EXPECT_EQ(recorded_texts(), (std::vector<std::string>{"one", "two", "three"}));
}

// refs points into the strings of names, so it is filled only once names is complete; growing the
// vector later could move the characters. For the same reason a ListItems must outlive the list
// call, and a copy would still point at the original.
struct ListItems {
    std::vector<std::string> names;
    std::vector<const char*> refs;
    explicit ListItems(int n) {
        for (int i = 0; i < n; ++i) names.push_back("item" + std::to_string(i));
        for (const auto& s : names) refs.push_back(s.c_str());
    }
};

// Line i of a list at (col, row) holds a right-aligned 20-column text.
int selected_line(int col, int row, int lines, int selected_bg) {
    int found = -1;
    for (int i = 0; i < lines; ++i) {
        const int y = (row + i - 1) * 16, x = (col - 1) * 8;
        if (count_colour(x, y, x + 159, y + 15, selected_bg) > 0) {
            if (found >= 0) return -2;
            found = i;
        }
    }
    return found;
}

TEST_F(MenusTest, ScrollingListScrollsAtTheEleventhOfSixtyItems) {
    ListItems items(60);
    // Ten presses reach item 10 on the last of the eleven visible lines. The second call starts at
    // item 0 again, so its eleven presses reach item 11 and scroll by one.
    for (int i = 0; i < 10; ++i) push_keys({KEY_DOWN});
    push_keys({KEY_ESC});
    EXPECT_EQ(scrolling_list(10, 5, 0, 11, 14, 4, 10, 60, items.refs.data()), LIST_ESCAPE);
    EXPECT_EQ(selected_line(10, 5, 11, 4), 10); // the 11th line, nothing scrolled yet
    g_texts.clear();

    for (int i = 0; i < 11; ++i) push_keys({KEY_DOWN});
    push_keys({KEY_ENTER});
    EXPECT_EQ(scrolling_list(10, 5, 0, 11, 14, 4, 10, 60, items.refs.data()), 11);
    EXPECT_EQ(selected_line(10, 5, 11, 4), 10); // the highlight stays on the last line
    const auto texts = recorded_texts();
    // Guards the end() - 12 below, which would be out of range on a shorter record.
    ASSERT_GE(texts.size(), 12u);
    // The last pass: 11 blank lines, items 1..11, then item 11 again highlighted.
    std::vector<std::string> last(texts.end() - 12, texts.end());
    auto right20 = [](const std::string& s) { return std::string(20 - s.size(), ' ') + s; };
    EXPECT_EQ(last.front(), right20("item1"));
    EXPECT_EQ(last[10], right20("item11"));
    EXPECT_EQ(last.back(), right20("item11"));
}

TEST_F(MenusTest, ScrollingListUpAtTheTopStaysAndDeleteOrEscapeRestoreColours) {
    ListItems items(5);
    // Unknown keys such as q are ignored, and six presses of Down in a list of five stop at index
    // 4. Index and special results share one int8_t, so the LIST_ codes must be values that no
    // index takes.
    struct Case {
        std::vector<int> keys;
        int8_t result;
    } cases[] = {
        {{KEY_UP, KEY_ENTER}, 0},
        {{KEY_DOWN, KEY_DOWN, KEY_UP, 'q', KEY_ENTER}, 1},
        {{KEY_DOWN, KEY_DOWN, KEY_DOWN, KEY_DOWN, KEY_DOWN, KEY_DOWN, KEY_ENTER}, 4},
        {{KEY_DOWN, KEY_DEL}, LIST_DELETE},
        {{KEY_ESC}, LIST_ESCAPE},
    };
    for (const Case& c : cases) {
        console::current_window().fg = 6;
        console::current_window().bg = 2;
        for (int k : c.keys) platform::push_key(key_word(k));
        EXPECT_EQ(scrolling_list(1, 1, 0, 11, 14, 4, 1, 5, items.refs.data()), c.result);
        EXPECT_EQ(console::current_window().fg, 6);
        EXPECT_EQ(console::current_window().bg, 2);
    }
}

} // namespace
