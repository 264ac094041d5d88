// The blinking input cursor: its phases on the clock, its video against the
// window's, where it stands and what it shows.
#include "input_fixture.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "input/input_cursor.h"
#include "platform/host/clock.h"
#include "platform/host/host.h"

namespace input_test {
namespace {

using input::JamoSyllable;

const uint8_t NO_TEXT[1] = {0};
const JamoSyllable GA{input::jamo::G, input::jamo::A, input::NO_FINAL};

// The child process logs each drawing as its video and the ticks since the first one. The phase
// flips at 6, 12 and 18; the key then arrives within tick 18, and the second N@18 is the closing
// redraw in the window's own video. 97 is the code of 'a'.
TEST_F(InputTest, CursorBlinksEverySixTicksStartingInverted) {
    const std::string keys_file = ::testing::TempDir() + "input_cursor_blink_keys.txt";
    std::ofstream(keys_file) << "<wait 1000>a";
    // Headless, so that the wait runs on virtual time.
    EXPECT_EXIT(
        {
            platform::HostOptions o;
            o.headless = true;
            o.keys_file = keys_file;
            if (platform::host_start(o) != platform::HostStart::ok) std::exit(3);
            static std::string seen;
            static int32_t start = -1;
            console::current_window().put_single = [](uint8_t, int, int) -> int16_t {
                // The lambda has no capture, so seen and start are static to be reachable from it.
                int32_t t = platform::clock_ticks();
                // The first drawing sets the zero point, which keeps the log independent of the
                // clock's value at start.
                if (start < 0) start = t;
                seen += drawn_inverse(false) ? "I@" : "N@";
                seen += std::to_string(t - start) + " ";
                return 0;
            };
            int16_t key = input::wait_key_with_cursor(0, 0, input::EMPTY_SYLLABLE, NO_TEXT, 0);
            std::fprintf(stderr, "%skey=%d\n", seen.c_str(), key);
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "^I@0 N@6 I@12 N@18 N@18 key=97\n$");
}

TEST_F(InputTest, CursorVideoIsTheOppositeOfTheWindowsWhileInverted) {
    for (int window_inverse : {0, 1}) {
        SCOPED_TRACE(window_inverse);
        SetUp();
        console::set_inverse(window_inverse);
        // The key is already waiting, so the cursor is drawn just twice: once inverted against the
        // window and once as it is left.
        type("a");
        EXPECT_EQ(input::wait_key_with_cursor(0, 0, input::EMPTY_SYLLABLE, NO_TEXT, 0), 'a');
        ASSERT_EQ(g_draws.size(), 2u);
        EXPECT_EQ(g_draws.front().inverse, window_inverse == 0); // the blinking phase
        EXPECT_EQ(g_draws.back().inverse, window_inverse == 1);  // left as the window draws
    }
}

TEST_F(InputTest, CursorStandsAtTheTextCursorOrTheGivenCell) {
    struct Case {
        const char* what;
        int cursor_col;
        int x, y;
        JamoSyllable syllable;
        const char* text;
        int offset;
        Draw expected; // the last drawing, in normal video
    };
    // Offsets count bytes: 'a' is 0, 'b' is 1, the two-byte character starts at 2 and the
    // terminator is at 4.
    const char* gab = "ab\x88\x61"; // ab가
    // With x and y both 0 the text cursor decides the cell; otherwise they give the field's start
    // in pixels. Pixel (16, 32) is column 3, row 3, so offset 1 lands in column 4 and offset 4 in
    // column 7. Pixel 632 is column 80, where only one cell is left and a blank is shown instead
    // of the two-byte character.
    const Case cases[] = {
        {"at the text cursor", 5, 0, 0, {}, "", 0, {'s', ' ', 0, 5, 3, false}},
        {"an open syllable at the text cursor", 5, 0, 0, GA, "", 0, {'d', 0x88, 0x61, 5, 3, false}},
        {"a syllable in the last cell goes to the next line",
         80,
         0,
         0,
         GA,
         "",
         0,
         {'d', 0x88, 0x61, 1, 4, false}},
        {"a single cell fits in the last cell", 80, 0, 0, {}, "", 0, {'s', ' ', 0, 80, 3, false}},
        {"the character under a field cursor", 1, 16, 32, {}, gab, 1, {'s', 'b', 0, 4, 3, false}},
        {"a two-byte character under it", 1, 16, 32, {}, gab, 2, {'d', 0x88, 0x61, 5, 3, false}},
        {"past the end of the text", 1, 16, 32, {}, gab, 4, {'s', ' ', 0, 7, 3, false}},
        {"half a two-byte character does not fit",
         1,
         632,
         32,
         {},
         gab + 2,
         0,
         {'s', ' ', 0, 80, 3, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        // Field cases put the text cursor in column 1, away from the expected cell, so drawing at
        // the wrong place is noticed.
        console::goto_cell(c.cursor_col, 3);
        type("a");
        input::wait_key_with_cursor(c.x, c.y, c.syllable, reinterpret_cast<const uint8_t*>(c.text),
                                    c.offset);
        ASSERT_FALSE(g_draws.empty());
        EXPECT_EQ(g_draws.back(), c.expected);
    }
}

} // namespace
} // namespace input_test
