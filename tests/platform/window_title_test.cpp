/*
 * Checks how the window title is composed, how the window scale is chosen for a desktop size, and
 * when a changed title is handed out. The title bar case is a sequence on one object: each call
 * depends on what the earlier ones left in it.
 */
#include "platform/host/window_title.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

TEST(WindowTitle, ShowsGameAndInputMode) {
    struct Case {
        // A mode of -1 leaves the input mode out, 0 gives En and 1 gives 한. Empty or blank parts
        // vanish together with their separator.
        TitleInfo info;
        const char* note;
        const char* title;
    } cases[] = {
        {{"", -1}, "", "GLIMMORE"},
        {{"", 1}, "", "GLIMMORE - 한"},
        {{"용사의 길", 0}, "", "GLIMMORE - 용사의 길 - En"},
        {{"  padded   ", 1}, "", "GLIMMORE - padded - 한"},
        {{"a\tb\x01", 1}, "", "GLIMMORE - a b - 한"}, // bytes from the data file
        {{"   ", 0}, "shot0001.png", "GLIMMORE - En - shot0001.png"},
        {{"용사의 길", 1, true}, "", "GLIMMORE - 용사의 길 - 시험 플레이 - 한"},
        {{"", 0, true}, "shot0002.png", "GLIMMORE - 시험 플레이 - En - shot0002.png"},
    };
    for (const auto& c : cases) EXPECT_EQ(compose_title(c.info, c.note), c.title) << c.title;
}

TEST(WindowTitle, ScaleFitsTheUsableDesktop) {
    struct Case {
        // A request of 0 picks the largest scale that fits: at 2560 x 1560, 3 x 480 = 1440 fits
        // but 4 x 480 = 1920 does not.
        int requested, w, h;
        int scale;
        bool warned;
    } cases[] = {
        {0, 1920, 1040, 2, false}, // 3 x 480 + title bar does not fit 1040
        {0, 2560, 1560, 3, false}, {0, 800, 600, 1, false},
        {0, 640, 480, 1, false}, // never below 1
        {2, 1920, 1040, 2, false}, {4, 1920, 1040, 2, true},
        {3, 0, 0, 3, false}, // desktop size unknown: as asked
        {0, 0, 0, 1, false},
    };
    for (const auto& c : cases) {
        ScaleChoice s = choose_scale(c.requested, c.w, c.h);
        EXPECT_EQ(s.scale, c.scale) << c.requested << " " << c.w << "x" << c.h;
        EXPECT_EQ(!s.warning.empty(), c.warned) << s.warning;
    }
    EXPECT_EQ(choose_scale(4, 1920, 1040).warning,
              "--scale 4 does not fit the desktop (1920 x 1040 usable); using 2");
}

// Both windows keep their title this way: put up only when it changes, a
// note dropped once its time is up.
TEST(WindowTitle, ANoteShowsForItsSecondsAndATitleIsPutUpOnlyWhenItChanges) {
    TitleBar bar;
    bar.info = {"길", 1};
    EXPECT_EQ(title_to_show(bar, 0), "GLIMMORE - 길 - 한");
    EXPECT_EQ(title_to_show(bar, 10), std::nullopt);
    // Six seconds from 1000000 microseconds ends at 7000000: the note still stands at 6999999 and
    // is gone at exactly 7000000.
    set_title_note(bar, "shot0001.png", 6, 1000000);
    EXPECT_EQ(title_to_show(bar, 1000000), "GLIMMORE - 길 - 한 - shot0001.png");
    EXPECT_EQ(title_to_show(bar, 6999999), std::nullopt);
    EXPECT_EQ(title_to_show(bar, 7000000), "GLIMMORE - 길 - 한");
    EXPECT_EQ(bar.shown, "GLIMMORE - 길 - 한");
}

} // namespace
