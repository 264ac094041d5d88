#include "play/exits.h"

#include "gfx/drawing_surface.h"
#include "platform/host/surface.h"
#include "play/runtime_state.h"
#include "play_fixture.h"

namespace {

using namespace play;
using Exits = std::array<int16_t, DIRECTION_COUNT>;

class ExitsTest : public play_test::PlayTest {
  protected:
    // A path cross around (5, 5): east (6, 5) blocks passage until its
    // conditions are met (money 1, the hero has none).
    void SetUp() override {
        PlayTest::SetUp();
        for (auto [c, r] : {std::pair{5, 5}, {6, 5}, {4, 5}, {5, 6}, {5, 4}}) path(c, r);
        hero_at(5, 5);
        with_place(EAST_PLACE, [](data::PlaceRecord& r) { r.blocks_passage = 1; });
        data::definitions.place_need_money[EAST_PLACE] = 1;
    }
    static constexpr int EAST_PLACE = 6 + 20 * 5;
};

TEST_F(ExitsTest, EdgesAndWallsHaveNoExit) {
    data::definitions.map_cells[play_test::place_of(5, 4)] = 0; // north a wall
    EXPECT_EQ(exits_of_hero_cell(), (Exits{EXIT_BLOCKED, EXIT_OPEN, EXIT_OPEN, EXIT_NONE}));

    // Column 19: the next byte of the map is (0, row + 1), a path, but no exit.
    path(19, 3);
    path(0, 4);
    path(19, 2);
    hero_at(19, 3);
    EXPECT_EQ(exits_of_hero_cell(), (Exits{EXIT_NONE, EXIT_NONE, EXIT_NONE, EXIT_OPEN}));
    path(0, 0);
    path(1, 0);
    hero_at(0, 0);
    EXPECT_EQ(exits_of_hero_cell(), (Exits{EXIT_OPEN, EXIT_NONE, EXIT_NONE, EXIT_NONE}));
}

TEST_F(ExitsTest, ABlockingNeighbourOpensWhenEveryConditionHolds) {
    data::DefinitionArea& d = data::definitions;
    d.place_need_items[EAST_PLACE][2] = 7;
    d.place_need_money[EAST_PLACE] = 50;
    d.place_need_switch[EAST_PLACE] = 9;
    d.place_trigger[EAST_PLACE] = 1; // the trigger does not matter
    data::PlayState& s = data::play_state;
    s.money = 50;
    s.switches[9] = 1;
    EXPECT_EQ(exits_of_hero_cell()[EAST], EXIT_BLOCKED); // item 7 missing
    s.item_count[7] = 1;
    EXPECT_EQ(exits_of_hero_cell()[EAST], EXIT_OPEN);
    s.money = 49;
    EXPECT_EQ(exits_of_hero_cell()[EAST], EXIT_BLOCKED);
    s.money = 50;
    s.switches[9] = 0;
    EXPECT_EQ(exits_of_hero_cell()[EAST], EXIT_BLOCKED);
    s.event_done[EAST_PLACE] = 1; // its event has run once and is gone
    EXPECT_EQ(exits_of_hero_cell()[EAST], EXIT_OPEN);
}

TEST_F(ExitsTest, ConditionValuesOutOfRangeCountAsNone) {
    data::DefinitionArea& d = data::definitions;
    d.place_need_items[EAST_PLACE][0] = 60;
    d.place_need_items[EAST_PLACE][1] = 127;
    d.place_need_items[EAST_PLACE][4] = -100;
    d.place_need_switch[EAST_PLACE] = 200;
    data::play_state.money = 1;
    EXPECT_EQ(exits_of_hero_cell()[EAST], EXIT_OPEN);
}

TEST_F(ExitsTest, TheCompassShowsOpenExitsGreenAndBlockedOnesRed) {
    data::definitions.map_cells[play_test::place_of(5, 4)] = 0;
    compute_exits();
    EXPECT_EQ(play_test::pixel(57, 444), 12); // east: blocked
    EXPECT_EQ(play_test::pixel(21, 444), 10); // west: open
    EXPECT_EQ(play_test::pixel(39, 462), 10); // south: open
    EXPECT_EQ(play_test::pixel(39, 426), 1);  // north: none, the well only
    EXPECT_EQ(play_test::pixel(39, 444), 1);  // the centre
    // The place buffer holds the last neighbour examined: south.
    with_place(play_test::place_of(5, 6), [](data::PlaceRecord& r) { r.gain_money = 77; });
    compute_exits();
    EXPECT_EQ(data::place_buffer.gain_money.get(), 77);
}

// The compass is drawn on every arrival and after every event: drawn again
// with nothing changed it comes out as before, and any change shows.
TEST_F(ExitsTest, TheCompassDrawnAgainShowsEveryChangeAndLeavesTheSettingsItsDrawingWould) {
    using play_test::pixel;
    const gfx::DrawingSettings before = gfx::drawing_settings();
    compute_exits();
    const gfx::DrawingSettings after = gfx::drawing_settings();

    // Drawn again with the settings as before it: the settings it leaves.
    gfx::restore_drawing_settings(before);
    draw_compass();
    EXPECT_TRUE(gfx::same_drawing_settings(gfx::drawing_settings(), after));

    // Each time with the settings as before the first drawing, so that only
    // the one change differs.
    // A pixel of the square drawn over: drawn again.
    gfx::restore_drawing_settings(before);
    platform::screen().pixels[444][21] = 3;
    draw_compass();
    EXPECT_EQ(pixel(21, 444), 10);

    // Other exits: the new arrows.
    gfx::restore_drawing_settings(before);
    exits[WEST] = EXIT_BLOCKED;
    draw_compass();
    EXPECT_EQ(pixel(21, 444), 12);

    // Another viewport: drawn in it, so its settings stay.
    gfx::restore_drawing_settings(before);
    gfx::setviewport(0, 0, 30, 479, 1);
    draw_compass();
    EXPECT_FALSE(gfx::same_drawing_settings(gfx::drawing_settings(), after));
}

} // namespace
