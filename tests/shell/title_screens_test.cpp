#include "shell/title_screens.h"

#include <algorithm>

#include "gfx/drawing_surface.h"
#include "shell_fixture.h"

using namespace shell_test;
using namespace shell;

namespace {

using TitleScreensTest = ShellTest;

uint64_t elapsed_during(void (*screen)()) {
    const uint64_t start = platform::elapsed_ms();
    screen();
    return platform::elapsed_ms() - start;
}

TEST_F(TitleScreensTest, TitleStartingWithXIsSkipped) {
    data::definitions.game_title.assign("Xmas");
    std::memset(platform::screen().pixels, 3, sizeof platform::screen().pixels);
    EXPECT_EQ(elapsed_during(show_title_screen), 0u);
    EXPECT_EQ(count_colour(0, 0, 639, 479, 3), 640 * 480);
    EXPECT_TRUE(recorded_texts().empty());
}

TEST_F(TitleScreensTest, ShortTitleBecomesNimboInMemory) {
    struct Case {
        const char* title;
        const char* after;
    } cases[] = {{"", "NIMBO"}, {"AB", "NIMBO"}, {"ABC", "NIMBO"}, {"ABCD", "ABCD"}};
    for (const Case& c : cases) {
        data::definitions.game_title.assign(c.title);
        show_title_screen();
        EXPECT_EQ(data::definitions.game_title.view(), c.after);
    }
}

TEST_F(TitleScreensTest, TenByteTitleSettlesAtColumn16AfterSevenFlickersAPosition) {
    data::definitions.game_title.assign("ABCDEFGHIJ");
    data::definitions.title_lines[0].assign("A B C");
    console::base_window().fg = 2;
    console::base_window().bg = 6;
    const uint64_t ms = elapsed_during(show_title_screen);

    // Title: each position i flickers 7 times together with every later
    // position, then the settled part is printed: 7 * (10 + 9 + ... + 1) + 10.
    // Story line: 3 letters flicker 80 times each, spaces never; 5 settles.
    const auto texts = recorded_texts();
    EXPECT_EQ(texts.size(), 7u * 55 + 10 + 3 * 80 + 5);
    EXPECT_EQ(texts[7 * 55 + 9], "ABCDEFGHIJ");
    EXPECT_EQ(texts.back(), "A B C");

    // Enlarged cells of 16 x 64: column 16 of row 2 starts at pixel (240, 64).
    EXPECT_GT(count_colour(240, 64, 399, 127, 14), 0);
    EXPECT_EQ(count_colour(16, 16, 239, 200, 14), 0);
    EXPECT_EQ(count_colour(400, 16, 610, 200, 14), 0);
    EXPECT_GT(count_colour(0, 0, 9, 479, 5), 0); // the hatch outside the panel
    // Ten 10 ms flicker waits a position and the second before the key.
    EXPECT_GE(ms, 10u * 7 * 10 + 1000);
    EXPECT_EQ(console::current_window().fg, 2);
    EXPECT_EQ(console::current_window().bg, 6);
    EXPECT_EQ(console::current_window().cell_width, 8);
    EXPECT_EQ(console::current_window().cell_height, 16);
}

TEST_F(TitleScreensTest, RevealWithoutDelayStillTakesTime) {
    const uint64_t start = platform::elapsed_ms();
    reveal_text(1, 1, "ABCDEFGHIJ", LINE_POOL, 1, 1, 80, 0);
    const uint64_t ms = platform::elapsed_ms() - start;
    EXPECT_GE(ms, 20u); // 800 flickers are an animation, not an instant
    EXPECT_LE(ms, 200u);
    const auto texts = recorded_texts();
    ASSERT_EQ(texts.size(), 810u);
    for (size_t i = 0; i < 80; ++i) // flickers come from the pool
        EXPECT_NE(std::string(LINE_POOL).find(texts[i]), std::string::npos) << texts[i];
}

TEST_F(TitleScreensTest, RevealModesAndTheTextAsItsOwnPool) {
    struct Case {
        int mode, repeats;
        size_t prints; // for "AB D" (4 bytes, one space)
    } cases[] = {
        {0, 4, 9 + 6 + 3 + 3 + 4}, // repeats 4 / 2 + 1 = 3, later letters flicker too
        {1, 5, 3 * 5 + 4},
        {2, 5, 4}, // settles only
    };
    for (const Case& c : cases) {
        g_texts.clear();
        reveal_text(1, 1, "AB D", "", 0, c.mode, c.repeats, 0);
        const auto texts = recorded_texts();
        EXPECT_EQ(texts.size(), c.prints) << "mode " << c.mode;
        for (const auto& t : texts) {
            if (t.size() != 1) continue; // a flicker: a byte of the text itself
            EXPECT_NE(std::string("AB D").find(t), std::string::npos);
        }
        EXPECT_EQ(texts.back(), "AB D");
    }
}

TEST_F(TitleScreensTest, EndingScreenDrawsBalloonsAndDoubleHeightLines) {
    data::definitions.ending_lines[0].assign("THE END");
    console::base_window().fg = 2;
    console::base_window().bg = 6;
    const uint64_t ms = elapsed_during(show_ending_screen);
    EXPECT_GE(ms, 1000u + 500); // the sky is drawn as an animation
    int xasp = 0, yasp = 0;
    gfx::getaspectratio(&xasp, &yasp);
    EXPECT_EQ(xasp * 10, yasp * 13);
    // Line 0 at (64, 108) in cells of 8 x 32: white outline and blue strokes.
    EXPECT_GT(count_colour(64, 108, 64 + 7 * 8, 139, 15), 0);
    int coloured = 0;
    for (int c = 1; c <= 14; ++c) coloured += count_colour(0, 0, 639, 479, c);
    EXPECT_GT(coloured, 30 * 15 * 15); // thirty balloons of radius 15 at least
    const auto texts = recorded_texts();
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "THE END"), 2);
    const console::TextWindow& w = console::current_window();
    EXPECT_EQ(w.fg, 2);
    EXPECT_EQ(w.bg, 6);
    EXPECT_EQ(w.cell_height, 16);
    EXPECT_EQ(w.plain, 1);
}

// Keys pressed while a screen is drawn are dropped after its last second;
// the key pressed after that (the script's) ends the screen.
TEST_F(TitleScreensTest, KeysTypedDuringTheAnimationAreDroppedAndTheNextOneEndsIt) {
    for (void (*screen)() : {show_title_screen, show_ending_screen}) {
        data::definitions.game_title.assign("TITLE");
        push_keys({'a', input::KEY_ENTER, input::KEY_DOWN});
        const uint64_t ms = elapsed_during(screen);
        EXPECT_GE(ms, 1000u);
        EXPECT_EQ(platform::key_buffer_size(), 0);
    }
}

TEST_F(TitleScreensTest, PreviewShowsTheTitleThenTheEnding) {
    data::definitions.game_title.assign("TITLE");
    data::definitions.ending_lines[7].assign("BYE");
    preview_title_and_ending();
    const auto texts = recorded_texts();
    const auto title = std::find(texts.begin(), texts.end(), "TITLE");
    const auto ending = std::find(texts.begin(), texts.end(), "BYE");
    EXPECT_NE(title, texts.end());
    EXPECT_NE(ending, texts.end());
    EXPECT_LT(title, ending);
}

} // namespace
