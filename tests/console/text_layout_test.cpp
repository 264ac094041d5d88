// Text put at a position: window- and screen-relative coordinates, the byte
// limit, wrapping inside the frame, and the transcript of positioned text.
#include "console_fixture.h"

#include "common/johab.h"
#include "platform/host/transcript_file.h"

#include <cstdio>

using namespace common::literals;

namespace console_test {
namespace {

class LayoutTest : public ConsoleTest {
  protected:
    // Cells are 8 x 16 pixels, so column 11 starts at (11 - 1) * 8 = 80 and row 6 at (6 - 1) * 16
    // = 80, which gives a window of 20 columns by 5 rows. The recorders go in before the push
    // because the new window takes its glyph routines from the one current at that moment.
    void SetUp() override {
        ConsoleTest::SetUp();
        record_glyphs();
        ASSERT_EQ(push_window(11, 6, 30, 10), 0); // pixels (80, 80) - (239, 159)
    }
};

TEST_F(LayoutTest, CoordinatesAreWindowOrScreenRelativePerAxis) {
    struct Case {
        const char* what;
        bool cells;
        int x, y;
        std::vector<Draw> draws;
    };
    // Each axis picks its own origin by sign. Cell (-3, 2) is screen column 3, x = (3 - 1) * 8 =
    // 16, in window row 2, y = 80 + 16 = 96. Pixels past the window are pulled back to the last
    // cell that fits: x = 80 + 19 * 8 = 232, y = 80 + 4 * 16 = 144.
    const Case cases[] = {
        {"cell 1,1 is the window's corner", true, 1, 1, {{'s', 'A', 0, 80, 80}}},
        {"cell -1,-1 is the screen's corner", true, -1, -1, {{'s', 'A', 0, 0, 0}}},
        {"screen column, window row", true, -3, 2, {{'s', 'A', 0, 16, 96}}},
        {"column 0 prints nothing", true, 0, 3, {}},
        {"row 0 prints nothing", true, 3, 0, {}},
        {"pixel 0,0 is the window's corner", false, 0, 0, {{'s', 'A', 0, 80, 80}}},
        {"negative pixels are screen pixels", false, -5, -7, {{'s', 'A', 0, 5, 7}}},
        {"x at the width goes to the last cell", false, 160, 0, {{'s', 'A', 0, 232, 80}}},
        {"y beyond the height goes to the last line", false, 0, 500, {{'s', 'A', 0, 80, 144}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g_draws.clear();
        if (c.cells)
            put_text_cell(c.x, c.y, "A");
        else
            put_text_px(c.x, c.y, "A");
        EXPECT_EQ(g_draws, c.draws);
    }
}

TEST_F(LayoutTest, TwoByteTextAtTheWidthTakesTheLastTwoCells) {
    // A two-byte glyph is 16 pixels wide, so the last place it fits is 80 + 160 - 16 = 224, one
    // cell further left than for a single byte.
    put_text_px(999, 0, "한"_jo.c_str());
    EXPECT_EQ(g_draws, (std::vector<Draw>{{'d', 0xD0, 0x65, 224, 80}}));
}

TEST_F(LayoutTest, LimitCountsBytesAndNeverCutsACharacter) {
    static constexpr auto TEXT = "한글괘"_jo;
    const char* text = TEXT.c_str();
    struct Case {
        uint16_t limit;
        size_t drawn;
        std::string transcript;
    };
    // Both line breaks are requested even when the limit lets nothing through, so limits 0 and 1
    // still give "||".
    const Case cases[] = {
        {0, 0, "||"},
        {1, 0, "||"},
        {3, 1, "|\xD0\x65|"}, // the second character's trail would be byte 3
        {4, 2, "|\xD0\x65\x8B\x69|"},
        {NO_LIMIT, 3, "|\xD0\x65\x8B\x69\x89\xE1|"},
    };
    for (const Case& c : cases) {
        g_draws.clear();
        g_transcript.clear();
        put_text_px_n(0, 0, c.limit, text);
        EXPECT_EQ(g_draws.size(), c.drawn) << c.limit;
        EXPECT_EQ(g_transcript, c.transcript) << c.limit;
    }
}

TEST_F(LayoutTest, TextWrapsInsideItsFrameAndLeavesTheCursor) {
    // 20 cells a line: the 21st character starts the next line of the window.
    put_text_cell(19, 1, "ABC\tD\rE\nF");
    // Column 19 is x = 224, so A and B fill the line and C wraps to (80, 96). Tab stops are eight
    // cells apart counted from the window's edge, which puts D at 80 + 64 = 144. The carriage
    // return keeps the row, so E lands on C's cell, and the line feed also returns to the left
    // edge, so F is at x = 80.
    const std::vector<Draw> want = {
        {'s', 'A', 0, 224, 80}, {'s', 'B', 0, 232, 80}, {'s', 'C', 0, 80, 96},
        {'s', 'D', 0, 144, 96}, {'s', 'E', 0, 80, 96},  {'s', 'F', 0, 80, 112},
    };
    EXPECT_EQ(g_draws, want);
    // The cursor is still at the window's corner: positioned text moves a pen of its own.
    EXPECT_EQ(current_window().cursor_x, 80);
    EXPECT_EQ(current_window().cursor_y, 80);
}

TEST_F(LayoutTest, TwoByteCharacterInTheLastCellWrapsFirst) {
    // Column 20 is x = 232 with only 8 pixels left, so the whole character moves to the next line
    // and is not split.
    put_text_cell(20, 1, "한"_jo.c_str());
    EXPECT_EQ(g_draws, (std::vector<Draw>{{'d', 0xD0, 0x65, 80, 96}}));
}

TEST_F(LayoutTest, MissingGlyphsAdvanceAsIfDrawn) {
    set_ascii_font(nullptr);
    put_text_cell(1, 1,
                  "AB\xE0\x41"
                  "\xD0\x65");
    // A and B advance 8 pixels each and the code without a glyph 16, so the one glyph drawn stands
    // at 80 + 32 = 112.
    EXPECT_EQ(g_draws, (std::vector<Draw>{{'d', 0xD0, 0x65, 112, 80}}));
}

TEST_F(LayoutTest, LastLineScrollsTheCurrentWindowWhenItHasAHook) {
    // The hook only counts, so no pixels move. After the scroll the pen stays on the last line, y
    // = 80 + 4 * 16 = 144, where B is then drawn.
    current_window().scroll_hook = count_scroll;
    put_text_cell(1, 5, "A\nB");
    EXPECT_EQ(g_scrolls, 1);
    EXPECT_EQ(g_draws.back(), (Draw{'s', 'B', 0, 80, 144}));
}

// The place told without drawing is where the drawing puts the text, with
// the same bytes in the transcript; texts it cannot vouch for get none.
TEST_F(LayoutTest, OneLinePlaceIsWhereTheDrawingPutsTheText) {
    // Twenty cells of 8 pixels fill the window's 160 exactly, so this text is refused although
    // every glyph would fit. Nineteen characters are accepted.
    const std::string full_line(20, 'A'); // the pen wraps after the last cell
    struct Case {
        const char* what;
        int x, y;
        uint16_t limit;
        std::string text;
        bool one_line;
    };
    const Case cases[] = {
        {"window pixels", 3, 5, NO_LIMIT, "AB", true},
        {"screen pixels", -5, -7, NO_LIMIT, "AB", true},
        {"screen column, window row", -300, 10, NO_LIMIT, "AB", true},
        {"y beyond the height: the last line", 0, 500, NO_LIMIT, "AB", true},
        {"control bytes take no cell", 0, 0, NO_LIMIT,
         "\x01"
         "A\x7F"
         "B",
         true},
        {"the limit cuts the text", 0, 0, 1, "AB", true},
        {"up to the last cell but one", 0, 0, NO_LIMIT, full_line.substr(1), true},
        {"the whole line", 0, 0, NO_LIMIT, full_line, false},
        {"x at the width", 160, 0, NO_LIMIT, "A", false},
        {"tab", 0, 0, NO_LIMIT, "A\tB", false},
        {"line feed", 0, 0, NO_LIMIT, "A\nB", false},
        {"carriage return", 0, 0, NO_LIMIT, "A\rB", false},
        {"two-byte character", 0, 0, NO_LIMIT, "A" + std::string("한"_jo.c_str()), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The drawing of the case before left glyphs and transcript text behind. Without a new
        // set-up, the check that asking for the place draws nothing would fail.
        SetUp();
        const auto place = one_line_place_px_n(c.x, c.y, c.limit, c.text.c_str());
        EXPECT_TRUE(g_draws.empty());
        ASSERT_EQ(place.has_value(), c.one_line);
        if (!place) continue;
        put_text_px_n(c.x, c.y, c.limit, c.text.c_str());
        std::vector<Draw> want;
        for (size_t i = 0; i < place->length; ++i) {
            const auto b = static_cast<uint8_t>(c.text[i]);
            // Control bytes count towards the length but take no cell. In the case with 0x01 and
            // 0x7F, A stands at the place itself and B 8 pixels on, while the transcript keeps all
            // four bytes.
            if (b >= 0x20 && b < 0x7F)
                want.push_back({'s', b, 0, place->x + 8 * int(want.size()), place->y});
        }
        EXPECT_EQ(g_draws, want);
        EXPECT_EQ(g_transcript, "|" + c.text.substr(0, place->length) + "|");
    }
}

TEST_F(LayoutTest, PositionedTextStandsOnItsOwnTranscriptLine) {
    console_puts("ab");
    put_text_cell(1, 1, "cd");
    console_puts("ef");
    // The breaks on both sides of "cd" come from the positioned call. console_puts adds none, so
    // nothing follows "ef".
    EXPECT_EQ(g_transcript, "ab|cd|ef");
}

TEST_F(LayoutTest, SingleGlyphsAtAPositionUseTheSameCoordinates) {
    EXPECT_EQ(put_glyph_at('A', 3, -4), 0);
    EXPECT_EQ(put_double_glyph_at(0xD0, 0x65, -100, -200), 0);
    EXPECT_EQ(put_double_glyph_at(0xE0, 0x41, 0, 0), -1);
    // The signs work as for text: x = 80 + 3 = 83 from the window, and -4 is screen row 4. The
    // code without a glyph returns -1 and leaves no draw.
    EXPECT_EQ(g_draws, (std::vector<Draw>{{'s', 'A', 0, 83, 4}, {'d', 0xD0, 0x65, 100, 200}}));
    EXPECT_TRUE(g_transcript.empty()); // the input cursor's cell is not text
}

} // namespace
} // namespace console_test

namespace console_test {
namespace {

TEST_F(ConsoleTest, AllConsoleTextReachesThePlatformTranscript) {
    // Without a sink of the test's own, console text goes to the platform's transcript, which is
    // what this test reads back.
    set_transcript_sink(nullptr);
    const std::string path = testing::TempDir() + "console_transcript.txt";
    ASSERT_TRUE(platform::open_transcript(path.c_str()));
    console_puts("ab");
    put_text_cell(1, 2, "한글"_jo.c_str());
    console_putc(0xD0);
    console_putc(0x65);
    console_printf("%d\n", 7);
    put_text_px_n(0, 0, 2, "괘괘"_jo.c_str());
    // The file is closed before it is read, so that all the text has reached it.
    platform::close_transcript();
    std::FILE* f = std::fopen(path.c_str(), "rb");
    ASSERT_NE(f, nullptr);
    char buffer[256] = {};
    const size_t n = std::fread(buffer, 1, sizeof buffer - 1, f);
    std::fclose(f);
    // Johab bytes come out as readable characters, also when lead and trail arrive in separate
    // console_putc calls. After "7\n" the line is already ended, so the break before the
    // positioned text adds no empty line. The limit of 2 bytes lets one of the two characters
    // through.
    EXPECT_EQ(std::string(buffer, n), "ab\n한글\n한7\n괘\n");
}

} // namespace
} // namespace console_test
