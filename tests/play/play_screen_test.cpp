#include "play/play_screen.h"

#include <cstdint>
#include <vector>

#include "gfx/drawing_surface.h"
#include "platform/bgi/bgi.h"
#include "platform/host/surface.h"
#include "play/play_loop.h"
#include "play_fixture.h"
#include "reset_chain.h"

namespace {

using namespace play;
using play_test::g_text;
using play_test::pixel;

class PlayScreen : public play_test::PlayTest {};

TEST_F(PlayScreen, BevelBoxesAreLitFromTheTopLeft) {
    std::memset(platform::screen().pixels, 5, sizeof platform::screen().pixels);
    draw_bevel_box(100, 100, 140, 120, 7, 1);
    EXPECT_EQ(pixel(120, 110), 7);
    EXPECT_EQ(pixel(120, 100), 15); // top
    EXPECT_EQ(pixel(100, 110), 15); // left
    EXPECT_EQ(pixel(140, 110), 8);  // right
    EXPECT_EQ(pixel(120, 120), 8);  // bottom
    EXPECT_EQ(pixel(120, 99), 0);   // black outline outside
    std::memset(platform::screen().pixels, 5, sizeof platform::screen().pixels);
    draw_bevel_box(100, 100, 140, 120, 1, 0);
    EXPECT_EQ(pixel(120, 100), 8);
    EXPECT_EQ(pixel(100, 110), 8);
    EXPECT_EQ(pixel(140, 110), 15);
    EXPECT_EQ(pixel(120, 120), 15);
    EXPECT_EQ(pixel(120, 101), 0); // black outline inside
    EXPECT_EQ(pixel(120, 110), 1);
    EXPECT_EQ(pixel(120, 99), 5);
}

TEST_F(PlayScreen, TheCombatBarShowsBothSidesAndWhoIsAhead) {
    draw_combat_bar(100, 0);
    EXPECT_EQ(pixel(633, 390), 10); // the hero's half full
    EXPECT_EQ(pixel(300, 398), 8);  // no enemy half
    EXPECT_EQ(pixel(30, 395), 10);  // green indicator
    draw_combat_bar(20, 60);
    EXPECT_EQ(pixel(233, 390), 10);
    EXPECT_EQ(pixel(234, 390), 8);
    EXPECT_EQ(pixel(433, 398), 12);
    EXPECT_EQ(pixel(434, 398), 8);
    EXPECT_EQ(pixel(30, 395), 12); // the enemy is ahead
}

TEST_F(PlayScreen, StatusValuesStandInTheirWells) {
    data::PlayState& s = data::play_state;
    s.strength = 99999999;
    s.money = -42;
    s.satiety = 7;
    show_status_values();
    EXPECT_NE(g_text.find("99999999|"), std::string::npos) << g_text;
    EXPECT_NE(g_text.find("     -42|"), std::string::npos) << g_text;
    EXPECT_NE(g_text.find("       7|"), std::string::npos) << g_text;
    // Yellow digits on blue inside the first well, starting at x 560.
    bool yellow = false;
    for (int y = 57; y < 73; ++y)
        for (int x = 560; x < 624; ++x) yellow = yellow || pixel(x, y) == 14;
    EXPECT_TRUE(yellow);
    EXPECT_EQ(pixel(560, 57), 1);
    // The colours of the current window are as before.
    EXPECT_EQ(console::current_window().fg, 15);
}

// The play loop shows the values on every pass; the panel is drawn only
// when a value changed or something was drawn since, and always ends up
// showing the values.
TEST_F(PlayScreen, StatusValuesAreDrawnAgainOnlyWhenTheyOrTheScreenChanged) {
    data::PlayState& s = data::play_state;
    s.money = 10;
    show_status_values();
    const size_t drawn = g_text.size();
    show_status_values();
    EXPECT_EQ(g_text.size(), drawn) << "unchanged values drawn again";

    // Drawn over with the same values: drawn again, as before.
    // The eight cells of each value.
    auto values_shown = [] {
        std::vector<uint8_t> cells;
        for (int i = 0; i < STATUS_BOXES; ++i)
            for (int y = 57 + 50 * i; y < 73 + 50 * i; ++y)
                for (int x = 560; x < 624; ++x) cells.push_back(pixel(x, y));
        return cells;
    };
    const std::vector<uint8_t> panel = values_shown();
    gfx::setfillstyle(bgi::SOLID_FILL, 4);
    gfx::bar(540, 29, 639, 400);
    show_status_values();
    EXPECT_TRUE(values_shown() == panel);

    // A changed value is drawn.
    s.money = 11;
    show_status_values();
    EXPECT_NE(g_text.find("      11|"), std::string::npos) << g_text;
}

// Unchanged values after drawing elsewhere: the pixels are checked, not
// redrawn, and the transcript records them as a drawing would.
TEST_F(PlayScreen, UnchangedValuesAfterOtherDrawingAreTranscribedAsADrawingWould) {
    data::PlayState& s = data::play_state;
    s.money = 10;
    s.stamina = 1234;
    show_status_values();
    const std::string drawing = g_text;
    const int y = 57 + 50 * 6 + 5, x = 616; // in the last cell of the last value
    const uint8_t shown = pixel(x, y);

    g_text.clear();
    gfx::setfillstyle(bgi::SOLID_FILL, 4);
    gfx::bar(20, 40, 60, 60);
    show_status_values();
    EXPECT_EQ(g_text, drawing);

    // One pixel of a value drawn over: drawn again.
    g_text.clear();
    platform::screen().pixels[y][x] = static_cast<uint8_t>(shown ^ 1);
    platform::mark_screen_changed();
    show_status_values();
    EXPECT_EQ(pixel(x, y), shown);
    EXPECT_EQ(g_text, drawing);
}

// A run after the reset counts its screen generations from 0 again: at the
// generation where the run before last drew the same values, they are still
// drawn on the new, black screen.
TEST_F(PlayScreen, StatusValuesOfTheRunBeforeTheResetAreNotTakenAsDrawn) {
    data::play_state.money = 10;
    show_status_values();
    const uint32_t drawn_at = platform::screen_generation();
    const int y = 57 + 5, x = 616; // in the last cell of the first value
    const uint8_t shown = pixel(x, y);
    ASSERT_NE(shown, 0);

    test_support::reset_through_play();
    SetUp();
    data::play_state.money = 10;
    ASSERT_LE(platform::screen_generation(), drawn_at);
    while (platform::screen_generation() < drawn_at) platform::mark_screen_changed();
    show_status_values();
    EXPECT_EQ(pixel(x, y), shown);
}

TEST_F(PlayScreen, AStatusValueTooLongForItsFieldStaysOnItsRow) {
    data::PlayState& s = data::play_state;
    s.strength = INT32_MIN; // eleven characters
    s.stamina = 1234567890; // ten, in the last box
    console::console_puts("abc");
    std::vector<uint8_t> before;
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 543; ++x) before.push_back(pixel(x, y));
    show_status_values();
    show_status_values();
    std::vector<uint8_t> after;
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 543; ++x) after.push_back(pixel(x, y));
    // Neither a scrolled message window nor a character at the left edge.
    EXPECT_TRUE(before == after);
    // The character in the last cell of the screen row is drawn there.
    auto yellow_in_last_cell = [](int top) {
        bool yellow = false;
        for (int y = top; y < top + 16; ++y)
            for (int x = 632; x < 640; ++x) yellow = yellow || pixel(x, y) == 14;
        return yellow;
    };
    EXPECT_TRUE(yellow_in_last_cell(57));
    EXPECT_TRUE(yellow_in_last_cell(357));
}

TEST_F(PlayScreen, TheSeparatorFillsOneRowOfTheMessageWindow) {
    console::console_puts("x");
    print_separator();
    EXPECT_EQ(g_text, "x" + std::string(MESSAGE_COLUMNS, '-'));
    // The cursor is on the next row, in the second column: the row wrapped.
    EXPECT_EQ(console::current_window().cursor_y, 3 * 16);
    EXPECT_EQ(console::current_window().cursor_x, 3 * 8);
}

TEST_F(PlayScreen, RespawningBringsBackOnlyKindsThatComeBack) {
    data::definitions.game_speeds[data::SPEED_ENEMY_RESPAWN] = 0; // every time
    data::definitions.enemy_respawns[2] = 1;
    enemy(0, 2, 1, 1, 0);
    enemy(1, 3, 1, 1, 0);
    enemy(2, -1, 1, 1, 0);
    enemy(3, 100, 1, 1, 0);
    respawn_enemies();
    EXPECT_EQ(data::play_state.enemies[0].alive, 1);
    EXPECT_EQ(data::play_state.enemies[0].column, 1); // where it stands
    EXPECT_EQ(data::play_state.enemies[1].alive, 0);
    EXPECT_EQ(data::play_state.enemies[2].alive, 0);
    EXPECT_EQ(data::play_state.enemies[3].alive, 0);
}

// One chance in (speed + 1) per command: counted over a thousand commands,
// so that odds off by one (one in speed, one in speed + 2) fall outside.
TEST_F(PlayScreen, DefeatedEnemiesComeBackWithOneChanceInTheRespawnSpeedPlusOne) {
    data::definitions.enemy_respawns[2] = 1;
    struct Case {
        int speed, fewest, most; // of 1000
    } cases[] = {{0, 1000, 1000}, {1, 450, 600}, {3, 215, 285}, {5, 135, 180}};
    for (const Case& c : cases) {
        data::definitions.game_speeds[data::SPEED_ENEMY_RESPAWN] = static_cast<int16_t>(c.speed);
        int back = 0;
        for (int i = 0; i < 1000; ++i) {
            enemy(0, 2, 1, 1, 0);
            respawn_enemies();
            back += data::play_state.enemies[0].alive;
        }
        EXPECT_GE(back, c.fewest) << "speed " << c.speed;
        EXPECT_LE(back, c.most) << "speed " << c.speed;
    }
}

} // namespace
