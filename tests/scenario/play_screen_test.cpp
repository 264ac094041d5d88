// The play screen as the player sees it.
#include "play_game.h"
#include "support/golden.h"

namespace {

using namespace play_scenario;

class PlayScreenShot : public SmallWorldTest {};

bool has_colour(const Shot& s, int x1, int y1, int x2, int y2, int colour) {
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x)
            if (s.at(x, y) == colour) return true;
    return false;
}

TEST_F(PlayScreenShot, EveryBoxLabelValueAndTheCompassStandWhereTheyBelong) {
    const Played p = play(std::string(EAST) + "<shot play.png>");
    EXPECT_EQ(p.run.status, 0) << p.run.err;
    const Shot s = read_shot("play.png");
    ASSERT_FALSE(s.pixels.empty());
    EXPECT_TRUE(test_support::matches_golden("play_screen", s.pixels));

    struct Box {
        const char* name;
        int left, top, right, bottom, fill, raised;
    } boxes[] = {
        {"title bar, left", 0, 0, 480, 25, 7, 1},    {"title bar, right", 481, 0, 639, 25, 7, 1},
        {"bottom panel", 0, 410, 639, 479, 7, 1},    {"compass well", 8, 415, 69, 474, 1, 0},
        {"command well", 79, 415, 631, 474, 1, 0},   {"status box 0", 543, 29, 639, 77, 7, 1},
        {"status well 0", 547, 53, 635, 73, 1, 0},   {"status box 6", 543, 329, 639, 377, 7, 1},
        {"status well 6", 547, 353, 635, 373, 1, 0}, {"combat panel", 0, 382, 639, 407, 7, 1},
        {"combat well", 131, 386, 635, 403, 8, 0},   {"left strip", 0, 29, 8, 377, 7, 1},
    };
    for (const Box& b : boxes) {
        const int light = b.raised ? 15 : 8, dark = b.raised ? 8 : 15;
        const int mid_x = (b.left + b.right) / 2, mid_y = (b.top + b.bottom) / 2;
        EXPECT_EQ(s.at(b.left + 2, b.bottom - 2), b.fill) << b.name;
        EXPECT_EQ(s.at(mid_x, b.top), light) << b.name;
        EXPECT_EQ(s.at(b.left, mid_y), light) << b.name;
        EXPECT_EQ(s.at(mid_x, b.bottom), dark) << b.name;
        // The right edge of the title bar's left half lies under the black
        // outline of its right half, drawn after it.
        if (b.right != 480 && b.right < 639) {
            EXPECT_EQ(s.at(b.right, mid_y), dark) << b.name;
        }
        if (!b.raised) {
            EXPECT_EQ(s.at(mid_x, b.top + 1), 0) << b.name; // black inside
        }
    }
    for (int i = 1; i < 6; ++i) {
        EXPECT_EQ(s.at(590, 29 + 50 * i), 15) << i; // each status box's lit edge
        EXPECT_EQ(s.at(590, 54 + 50 * i), 0) << i;  // its well's black inner line
    }

    // Engraved labels: white shadows and black strokes on the grey title bar
    // (version text at 4, product name at 490) and on each status box.
    EXPECT_TRUE(has_colour(s, 4, 5, 120, 21, 0));
    EXPECT_TRUE(has_colour(s, 4, 5, 120, 22, 15));
    EXPECT_TRUE(has_colour(s, 490, 5, 554, 21, 0));
    for (int i = 0; i < 7; ++i) {
        EXPECT_TRUE(has_colour(s, 560, 34 + 50 * i, 600, 50 + 50 * i, 0)) << i;
        EXPECT_TRUE(has_colour(s, 561, 35 + 50 * i, 601, 51 + 50 * i, 15)) << i;
    }
    EXPECT_TRUE(has_colour(s, 60, 387, 124, 403, 0)); // 전투상태

    // Status values in yellow on blue, right-aligned in eight cells from 560:
    // strength 13 ends in the last two cells, the first six are blank.
    EXPECT_FALSE(has_colour(s, 560, 57, 607, 72, 14));
    EXPECT_TRUE(has_colour(s, 608, 57, 623, 72, 14));
    EXPECT_TRUE(has_colour(s, 608, 307, 623, 322, 14)); // satiety 100 / 99
    // The compass: west and south open (green), east closed (red), north none.
    EXPECT_EQ(s.at(57, 444), 12);
    EXPECT_EQ(s.at(21, 444), 10);
    EXPECT_EQ(s.at(39, 462), 10);
    EXPECT_EQ(s.at(39, 426), 1);
    // The last command stands on the prompt's first row (cell row 28).
    EXPECT_TRUE(has_colour(s, 88, 432, 104, 447, 15));
}

} // namespace
