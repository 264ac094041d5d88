// Output at the text cursor: control characters, wrapping at line ends and
// scrolling at the bottom, two-byte characters split across calls.
#include "console_fixture.h"

#include "common/johab.h"

using namespace common::literals;

namespace console_test {
namespace {

// Both numbers count from 1 inside the window, the same way goto_cell takes them.
struct Cell {
    int col, row;
    bool operator==(const Cell&) const = default;
};
// GoogleTest finds this through argument-dependent lookup, so it has to stay in the namespace of
// Cell; without it a failed comparison would print raw bytes.
inline void PrintTo(const Cell& c, std::ostream* os) {
    *os << "(" << c.col << "," << c.row << ")";
}

// Divides the cursor's pixel offset from the window's corner by the current cell size, so it also
// works in pushed or scaled windows. With left 8 and cells 8 wide, a cursor_x of 24 gives (24 - 8)
// / 8 + 1 = column 3.
Cell cursor_cell() {
    const TextWindow& w = current_window();
    return {(w.cursor_x - w.left) / w.cell_width + 1, (w.cursor_y - w.top) / w.cell_height + 1};
}
// Fits only a window at the screen's left edge with unscaled cells, since neither origin nor scale
// is read: column 80 gives 632.
int px(int col) {
    return (col - 1) * 8;
}
// The same limits hold for rows: row 30 gives 464.
int py(int row) {
    return (row - 1) * 16;
}

// Each row of the table starts on a fresh console, so rows can be added or reordered freely.
// Wrapping happens as soon as a line is full: from column 73, eight letters fill columns 73 to 80
// and leave the cursor at column 1 of the next line.
TEST_F(ConsoleTest, CursorMovesByTheRules) {
    struct Case {
        const char* what;
        Cell start;
        bool scrolling;
        std::string text;
        Cell end;
        int scrolls;
        std::vector<Draw> draws; // only checked when not empty, or when none is expected
        bool no_draws = false;
    };
    // The bytes D0 65, which the expected draws below spell out as lead and trail.
    const std::string han = "한"_jo.c_str();
    const Case cases[] = {
        {"filling a line moves to the next at once",
         {73, 1},
         false,
         "ABCDEFGH",
         {1, 2},
         0,
         {{'s', 'H', 0, px(80), py(1)}}},
        {"full bottom line scrolls at once", {73, 30}, true, "ABCDEFGH", {1, 30}, 1, {}},
        {"without scrolling the bottom line is overwritten",
         {73, 30},
         false,
         "ABCDEFGHI",
         {2, 30},
         0,
         {{'s', 'I', 0, px(1), py(30)}}},
        {"line feed at the bottom without scrolling", {5, 30}, false, "\n", {1, 30}, 0, {}, true},
        {"line feed at the bottom with scrolling", {5, 30}, true, "\n", {1, 30}, 1, {}, true},
        {"line feed mid-window", {5, 3}, true, "\n", {1, 4}, 0, {}, true},
        {"two-byte character in the last column",
         {80, 1},
         false,
         han,
         {3, 2},
         0,
         {{'d', 0xD0, 0x65, px(1), py(2)}}},
        {"two-byte character filling the line",
         {79, 1},
         false,
         han,
         {1, 2},
         0,
         {{'d', 0xD0, 0x65, px(79), py(1)}}},
        {"backspace at column 1 erases the end of the line above",
         {1, 2},
         false,
         "\b",
         {80, 1},
         0,
         {{'s', ' ', 0, px(80), py(1)}}},
        {"backspace at column 1 of row 1 erases nothing", {1, 1}, false, "\b", {1, 1}, 0, {}, true},
        {"backspace mid-line", {5, 3}, false, "\b", {4, 3}, 0, {{'s', ' ', 0, px(4), py(3)}}},
        {"tab from column 1", {1, 1}, false, "\t", {9, 1}, 0, {}, true},
        {"tab from column 9", {9, 1}, false, "\t", {17, 1}, 0, {}, true},
        {"tab from column 2", {2, 1}, false, "\t", {9, 1}, 0, {}, true},
        {"tab past the right edge", {73, 1}, false, "\t", {1, 2}, 0, {}, true},
        {"carriage return", {40, 5}, false, "\r", {1, 5}, 0, {}, true},
        {"other controls and DEL are ignored", {3, 3}, false, "\x01\x1b\x7f", {3, 3}, 0, {}, true},
        {"two-byte character without a glyph keeps the cursor",
         {10, 1},
         false,
         "\xE0\x41",
         {10, 1},
         0,
         {},
         true},
        {"lone lead byte at the end is dropped",
         {1, 1},
         false,
         "AB\xD0",
         {3, 1},
         0,
         {{'s', 'A', 0, px(1), py(1)}, {'s', 'B', 0, px(2), py(1)}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Has to come before the recorders and the scrolling switch, because it restarts the
        // console, turns scrolling off and empties the logs of the previous case.
        SetUp();
        record_glyphs();
        set_window_scrolling(c.scrolling);
        // count_scroll only counts, so these cases check how often a scroll is asked for; the
        // movement of pixels has its own test below.
        if (c.scrolling) current_window().scroll_hook = count_scroll;
        goto_cell(c.start.col, c.start.row);
        console_puts(c.text.c_str());
        EXPECT_EQ(cursor_cell(), c.end);
        EXPECT_EQ(g_scrolls, c.scrolls);
        if (c.no_draws) {
            EXPECT_TRUE(g_draws.empty());
        }
        if (!c.draws.empty()) {
            ASSERT_FALSE(g_draws.empty());
            // Only the last draws are compared, which keeps the table short: for "ABCDEFGH" the
            // single expected entry is matched against the H, and the seven letters before it are
            // ignored.
            const std::vector<Draw> tail(g_draws.end() - static_cast<long>(c.draws.size()),
                                         g_draws.end());
            EXPECT_EQ(tail, c.draws);
        }
    }
}

// The state between two calls lives in the window's pending_lead, so a character may arrive in
// pieces. Nothing is drawn until the trail byte comes, and then one double glyph is drawn at the
// old cursor.
TEST_F(ConsoleTest, LeadByteWaitsForTheNextPutc) {
    record_glyphs();
    EXPECT_EQ(console_putc(0xD0), 0xD0);
    EXPECT_TRUE(g_draws.empty());
    EXPECT_EQ(current_window().pending_lead, 0xD0);
    EXPECT_EQ(console_putc(0x65), 0x65);
    EXPECT_EQ(g_draws, (std::vector<Draw>{{'d', 0xD0, 0x65, 0, 0}}));
    // One two-byte character takes two cells, so the cursor goes from column 1 to column 3.
    EXPECT_EQ(cursor_cell(), (Cell{3, 1}));
    EXPECT_EQ(g_transcript, "\xD0\x65");

    // A signed char lead works the same.
    EXPECT_EQ(console_putc(-0x30), -0x30);
    // -0x30 is -48, and its low byte is 256 - 48 = 208 = 0xD0. The lead is stored as that byte,
    // while the return value stays the negative number passed in.
    EXPECT_EQ(current_window().pending_lead, 0xD0);
}

// Every code in the list returns 0 and clears the lead. Note that -1 is refused although -0x30 is
// accepted as a signed char in the test above.
TEST_F(ConsoleTest, PutcOutOfRangeDiscardsTheWaitingLead) {
    record_glyphs();
    struct Case {
        int code, result;
    };
    for (const Case c : {Case{-1, 0}, Case{0x1FF, 0}, Case{256, 0}, Case{-129, 0}}) {
        console_putc(0xD0);
        EXPECT_EQ(console_putc(c.code), c.result) << c.code;
        EXPECT_EQ(current_window().pending_lead, 0) << c.code;
    }
    // A lead still waiting would take this byte as its trail. The A comes out as a single glyph at
    // 0,0, so the discarded leads neither moved the cursor nor reached the transcript.
    EXPECT_EQ(console_putc('A'), 'A');
    EXPECT_EQ(g_draws, (std::vector<Draw>{{'s', 'A', 0, 0, 0}}));
    EXPECT_EQ(g_transcript, "A");
}

// Without a font record_single returns -1 and logs nothing, yet both bytes move the cursor. A
// two-byte character without a glyph behaves differently: it leaves the cursor where it was.
TEST_F(ConsoleTest, SingleByteWithoutGlyphStillAdvances) {
    record_glyphs();
    set_ascii_font(nullptr);
    console_puts("AB");
    EXPECT_TRUE(g_draws.empty());
    EXPECT_EQ(cursor_cell(), (Cell{3, 1}));
}

TEST_F(ConsoleTest, ScrollMovesOnlyTheWindowAndBlanksItsLastLine) {
    ASSERT_EQ(push_window(11, 2, 20, 4), 0); // pixels 80..159 x 16..63
    current_window().bg = 1;
    // Gives each 16-pixel line its own colour, 2 for y 0 to 15 up to 6 for y 64 to 79, and paints
    // ten columns beyond each side of the window. Colour 1 stays free for the blank line.
    for (int y = 0; y < 80; ++y)
        for (int x = 70; x < 170; ++x) pixel(x, y) = static_cast<uint8_t>(2 + y / 16);
    scroll_window_up();
    EXPECT_EQ(pixel(80, 16), 4);  // line 2 of the window moved up
    EXPECT_EQ(pixel(159, 47), 5); // line 3 moved up
    EXPECT_EQ(pixel(80, 48), 1);  // last line blank in bg
    EXPECT_EQ(pixel(159, 63), 1);
    EXPECT_EQ(pixel(79, 16), 3); // beside and below the window untouched
    EXPECT_EQ(pixel(160, 16), 3);
    EXPECT_EQ(pixel(80, 64), 6);
    EXPECT_EQ(pixel(80, 15), 2);
}

TEST_F(ConsoleTest, ClearWindowFillsItWithBackgroundAndHomesTheCursor) {
    std::memset(platform::screen().pixels, 9, sizeof platform::screen().pixels);
    // Negative third and fourth arguments give a size instead of a corner: -3 and -2 make 3 x 8 =
    // 24 by 2 x 16 = 32 pixels.
    ASSERT_EQ(push_window(2, 2, -3, -2), 0); // 3 x 2 cells at pixels (8, 16)
    current_window().bg = 4;
    // Moves the cursor off the home cell, or the last check would pass without any homing.
    goto_cell(2, 2);
    clear_window();
    EXPECT_EQ(pixel(8, 16), 4);
    EXPECT_EQ(pixel(31, 47), 4);
    EXPECT_EQ(pixel(32, 47), 9);
    EXPECT_EQ(pixel(31, 48), 9);
    EXPECT_EQ(pixel(7, 16), 9);
    EXPECT_EQ(cursor_cell(), (Cell{1, 1}));
}

TEST_F(ConsoleTest, GotoCellStaysInsideTheWindow) {
    // Leaves a lead waiting, to show that a successful move drops it.
    console_putc(0xD0);
    goto_cell(80, 30);
    EXPECT_EQ(cursor_cell(), (Cell{80, 30}));
    EXPECT_EQ(current_window().pending_lead, 0);
    // Each position is one step outside one edge. The whole request is ignored, not clamped: {81,
    // 1} would otherwise end at column 80 of row 1.
    for (Cell bad : {Cell{0, 1}, Cell{81, 1}, Cell{1, 0}, Cell{1, 31}}) {
        goto_cell(bad.col, bad.row);
        EXPECT_EQ(cursor_cell(), (Cell{80, 30}));
    }
}

TEST_F(ConsoleTest, FormattedOutputIsBoundedTo255Bytes) {
    record_glyphs();
    EXPECT_EQ(console_printf("%d:%s", 42, "ok"), 5);
    EXPECT_EQ(g_transcript, "42:ok");

    const std::string long_text(300, 'x');
    g_transcript.clear();
    EXPECT_EQ(console_printf("%s", long_text.c_str()), 255);
    EXPECT_EQ(g_transcript, std::string(255, 'x'));

    // A two-byte character cut in half by the bound is dropped, not half drawn.
    g_transcript.clear();
    g_draws.clear();
    // 254 + 2 = 256 bytes, one over the bound, so D0 is kept and 65 is cut off. The return value
    // still counts the lead, 255, while the transcript ends after 254 bytes.
    const std::string cut = std::string(254, 'y') + "한"_jo.c_str();
    EXPECT_EQ(console_printf("%s", cut.c_str()), 255);
    EXPECT_EQ(g_transcript, std::string(254, 'y'));
    EXPECT_EQ(g_draws.back().kind, 's');
}

TEST_F(ConsoleTest, FormattedOutputAtAPosition) {
    record_glyphs();
    EXPECT_EQ(console_printf_cell(3, 2, "%c", 'Q'), 1);
    EXPECT_EQ(console_printf_px(5, 7, "%s", "R"), 1);
    // The cell form converts to pixels, (3 - 1) * 8 = 16 and (2 - 1) * 16 = 16; the pixel form
    // uses 5,7 as given, off the cell grid.
    EXPECT_EQ(g_draws, (std::vector<Draw>{{'s', 'Q', 0, 16, 16}, {'s', 'R', 0, 5, 7}}));
    // Each positioned call asks for a line break before and after its text, hence two bars in the
    // middle.
    EXPECT_EQ(g_transcript, "|Q||R|");
    EXPECT_EQ(cursor_cell(), (Cell{1, 1})); // the cursor is not used
}

} // namespace
} // namespace console_test
