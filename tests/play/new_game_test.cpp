/*
 * Checks how a game's definitions become the play state when a game starts. set_up_new_game turns
 * the author's one-based numbers into zero-based ones and raises starting numbers that are too
 * low, and place_hero_on_map then brings a position off the 20 by 20 map back onto it. start_game
 * is tested as a whole, for the order of its reload and default words and for its random seed.
 */
#include "play/save_games.h"

#include "platform/host/host.h"
#include "play/command_words.h"
#include "play_fixture.h"

namespace {

using namespace play;

class NewGame : public play_test::PlayTest {};

TEST_F(NewGame, StartingNumbersOfZeroOrLessBecomeOne) {
    data::DefinitionArea& d = data::definitions;
    // The five slots are strength, agility, defence, stamina limit and money, in that order.
    const int32_t stats[] = {0, -7, 12, 30, 0};
    for (int i = 0; i < 5; ++i) d.hero_start_stats[i] = stats[i];
    // Cell (4, 2) counts from one, so the hero stands at column 3, row 1, which is place 3 + 20 *
    // 1 = 23.
    d.hero_start_cell[0] = 4;
    d.hero_start_cell[1] = 2;
    // A switch left on by an earlier game must be off in the new one.
    data::play_state.switches[3] = 1;
    set_up_new_game();
    const data::PlayState& s = data::play_state;
    EXPECT_EQ(s.strength.get(), 1);
    EXPECT_EQ(s.agility.get(), 1);
    EXPECT_EQ(s.defence.get(), 12);
    EXPECT_EQ(s.stamina_limit.get(), 30);
    EXPECT_EQ(s.stamina.get(), 30); // starts full
    EXPECT_EQ(s.money.get(), 1);
    EXPECT_EQ(s.satiety.get(), 100);
    EXPECT_EQ(s.column.get(), 3);
    EXPECT_EQ(s.row.get(), 1);
    EXPECT_EQ(s.place.get(), 23);
    EXPECT_EQ(s.switches[3], 0);
}

TEST_F(NewGame, PlacementsBecomeZeroBasedInstancesAllAlive) {
    data::DefinitionArea& d = data::definitions;
    // Kind, column and row each drop by one, so {1, 3, 4} becomes kind 0 at (2, 3). A zero becomes
    // -1, which means no enemy as a kind and off the map as a position.
    d.enemy_placements[0] = {1, 3, 4, 0, 0};
    d.enemy_placements[1] = {2, 0, 0, 0, 0}; // not on the map
    d.enemy_placements[2] = {0, 5, 5, 0, 0}; // no instance
    set_up_new_game();
    const auto& e = data::play_state.enemies;
    EXPECT_EQ(e[0].kind, 0);
    EXPECT_EQ(e[0].column, 2);
    EXPECT_EQ(e[0].row, 3);
    EXPECT_EQ(e[0].alive, 1);
    EXPECT_EQ(e[1].kind, 1);
    EXPECT_EQ(e[1].column, -1);
    EXPECT_EQ(e[1].row, -1);
    EXPECT_EQ(e[2].kind, -1);
    EXPECT_EQ(e[399].kind, -1);
    // Unused instances are marked alive too, so code that looks for enemies must test the kind and
    // not just this flag.
    EXPECT_EQ(e[399].alive, 1);
}

TEST_F(NewGame, APositionOffTheMapIsBroughtOntoIt) {
    // Column and row are clamped to 0..19, and if either moved, or the place is not below 400, the
    // place is recomputed as column + 20 * row. In the fourth case 79 is a valid place but is
    // replaced, since the column moved from -1 to 0: 0 + 20 * 4 = 80.
    struct Case {
        int column, row, place;
        int want_column, want_row, want_place;
    } cases[] = {
        {3, 4, 83, 3, 4, 83},     // on the map: kept
        {3, 4, 90, 3, 4, 90},     // kept as saved, even when it disagrees
        {3, 4, 400, 3, 4, 83},    // place out of range: from the position
        {-1, 4, 79, 0, 4, 80},    // column off the map
        {20, 25, 3, 19, 19, 399}, // both beyond the far edges
        {-32768, 32767, 65535, 0, 19, 380},
    };
    for (const Case& c : cases) {
        data::play_state.column = c.column;
        data::play_state.row = c.row;
        data::play_state.place = c.place;
        place_hero_on_map();
        EXPECT_EQ(data::play_state.column.get(), c.want_column) << c.column << "," << c.row;
        EXPECT_EQ(data::play_state.row.get(), c.want_row) << c.column << "," << c.row;
        EXPECT_EQ(data::play_state.place.getu(), c.want_place) << c.column << "," << c.row;
    }
}

TEST_F(NewGame, AStartCellOutsideTheMapStartsOnTheNearestCell) {
    // One less than each gives (-1, 98), which is clamped to (0, 19), place 380.
    data::definitions.hero_start_cell[0] = 0;
    data::definitions.hero_start_cell[1] = 99;
    set_up_new_game();
    place_hero_on_map();
    EXPECT_EQ(data::play_state.column.get(), 0);
    EXPECT_EQ(data::play_state.row.get(), 19);
    EXPECT_EQ(data::play_state.place.get(), 380);
}

TEST_F(NewGame, ARestoredGameKeepsTheDefaultCommandWords) {
    // Starting reloads the definitions, whose author words are all empty
    // here; left empty, an empty line would name a command.
    data::definitions.command_words[CMD_LOOK].assign(play_test::jo("보자"));
    // The reload discards the word assigned above, so look ends with its default 봐. The defaults
    // must be filled in after the reload, or they would be lost with it.
    start_game(RESTORED_GAME);
    EXPECT_EQ(data::definitions.command_words[CMD_EAST].view(), play_test::jo("동"));
    EXPECT_EQ(data::definitions.command_words[CMD_LOOK].view(), play_test::jo("봐"));
    EXPECT_EQ(match_command("", data::definitions), std::nullopt);
}

TEST_F(NewGame, EveryGameStartsFromTheFixedSeedWhenOneIsGiven) {
    // Scripted runs with --seed must repeat exactly, game starts included.
    platform::configure_clock(500, true, 1234);
    // Another seed first, so the test passes only if start_game seeds the generator itself.
    common::srand(99);
    start_game(NEW_GAME);
    // These must be the first three numbers of seed 1234, so start_game may not draw any after
    // seeding.
    int32_t drawn[3];
    for (int32_t& d : drawn) d = common::rand();
    platform::configure_clock(500, false, 0);
    common::srand(1234);
    for (int32_t d : drawn) EXPECT_EQ(d, common::rand());
}

} // namespace
