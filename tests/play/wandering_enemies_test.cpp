#include "play/wandering_enemies.h"

#include "common/random.h"
#include "scripted_keys.h"

namespace {

using namespace play;
using play_test::g_text;
using play_test::jo;

using test_support::count_of;

// The hero at (5,5); the only path next to it leads north to (5,4).
class Wandering : public play_test::ScriptedPlayTest {
  protected:
    void SetUp() override {
        ScriptedPlayTest::SetUp();
        path(5, 5);
        path(5, 4);
        hero_at(5, 5);
        name_enemy(0, "도깨비");
        data::definitions.enemy_moves[0] = 1;
        data::definitions.game_speeds[data::SPEED_FIGHT_PICKING] = 9999;
        enemy(0, 0, 5, 5);
    }
    static data::EnemyState& first() { return data::play_state.enemies[0]; }
    // The kind picks fights, and a fight ends with the hero's first blow.
    static void aggressive_and_felled_by_one_blow() {
        data::definitions.enemy_picks_fights[0] = 1;
        data::definitions.enemy_stamina[0] = 1;
        data::definitions.game_speeds[data::SPEED_HIT_RATIO] = 1;
        data::play_state.strength = 50;
        data::play_state.agility = 1000;
    }
    static void speeds(int move, int action, int picking) {
        data::definitions.game_speeds[data::SPEED_ENEMY_MOVE] = move;
        data::definitions.game_speeds[data::SPEED_ENEMY_ACTION] = action;
        data::definitions.game_speeds[data::SPEED_FIGHT_PICKING] = picking;
    }
};

TEST_F(Wandering, AnEnemyWalksOnlyAlongPathsAndSaysWhereItWentAndCameFrom) {
    speeds(0, 0, 9999);
    int north = 0, back = 0;
    for (int i = 0; i < 200; ++i) {
        const int row = first().row;
        wander(0);
        ASSERT_EQ(first().column, 5);
        ASSERT_TRUE(first().row == 4 || first().row == 5);
        north += row == 5 && first().row == 4;
        back += row == 4 && first().row == 5;
    }
    EXPECT_GT(north, 10);
    EXPECT_GE(back, north - 1);
    EXPECT_EQ(count_of(g_text, "도깨비 이(가) 북쪽으로 갔다.\n"), static_cast<size_t>(north));
    EXPECT_EQ(count_of(g_text, "도깨비 이(가) 북쪽에서 왔다.\n"), static_cast<size_t>(back));
    // Move speed 0: a direction on every tick, never an antic.
    EXPECT_EQ(count_of(g_text, "이(가) "), static_cast<size_t>(north + back));
}

TEST_F(Wandering, AnEnemyThatDoesNotStepMayPerformAnAntic) {
    path(5, 4);
    data::definitions.map_cells[5 + 20 * 4] = 0; // walled in
    speeds(8, 0, 9999);                          // draws 4-11 are the eight antics, each shown
    for (int i = 0; i < 240; ++i) wander(0);
    const char* antics[] = {"땅을 벅벅 긁는다", "하늘을 쳐다본다",     "비실비실 웃는다",
                            "코를 후빈다",      "슬픈표정을 짓는다",   "가슴을 쥐어뜯는다",
                            "노상방뇨를 한다",  "쓰레기를 주워 먹는다"};
    size_t total = 0;
    for (const char* a : antics) {
        const size_t n = count_of(g_text, "도깨비 이(가) " + std::string(a) + ".\n");
        EXPECT_GT(n, 0u) << a;
        total += n;
    }
    EXPECT_GT(total, 120u); // about two ticks in three
    EXPECT_LT(total, 200u);
    EXPECT_EQ(first().row, 5);

    // Away from the hero's place nothing is said.
    g_text.clear();
    hero_at(4, 5);
    for (int i = 0; i < 50; ++i) wander(0);
    EXPECT_EQ(g_text, "");
}

TEST_F(Wandering, OnlyAliveWanderingKindsThatExistOnTheMapMove) {
    speeds(0, 0, 9999);
    name_enemy(1, " 숨은것");
    data::definitions.enemy_moves[1] = 1;
    struct Case {
        int kind, column, row, alive, moves;
    } cases[] = {
        {0, 5, 5, 0, 1},  // defeated
        {0, 5, 5, 1, 0},  // stays
        {1, 5, 5, 1, 1},  // name begins with a space
        {2, 5, 5, 1, 1},  // no name
        {-1, 5, 5, 1, 1}, // empty instance
        {0, -1, 5, 1, 1}, // off the map: no neighbouring cells
        {0, 5, -1, 1, 1},
    };
    for (const Case& c : cases) {
        enemy(0, c.kind, c.column, c.row, c.alive);
        if (c.kind >= 0) data::definitions.enemy_moves[c.kind] = static_cast<uint8_t>(c.moves);
        path(0, 5);
        path(5, 0);
        for (int i = 0; i < 40; ++i) wander(0);
        EXPECT_EQ(first().column, c.column) << c.kind << " " << c.column << " " << c.row;
        EXPECT_EQ(first().row, c.row) << c.kind << " " << c.column << " " << c.row;
        data::definitions.enemy_moves[0] = 1;
    }
    wander(-1);
    wander(400);
    EXPECT_EQ(g_text, "");
}

TEST_F(Wandering, TheDrawsOfATickComeInTheirOrder) {
    // Paths north and east of the hero. Each tick draws the direction,
    // the antic's chance only at the hero's place on a draw of 4-11, and
    // the fight-picking chance always. Replayed here from the seed.
    path(6, 5);
    speeds(4, 10, 9999);
    const char* antics[] = {"땅을 벅벅 긁는다", "하늘을 쳐다본다", "비실비실 웃는다",
                            "코를 후빈다"};
    common::srand(5);
    std::string want;
    int column = 5, row = 5, antic_count = 0;
    for (int i = 0; i < 300; ++i) {
        const bool here = column == 5 && row == 5;
        const int g = common::R(8);
        const int to_column = column + (g == 0) - (g == 1), to_row = row + (g == 2) - (g == 3);
        const bool open = (to_column == 5 && to_row == 4) || (to_column == 6 && to_row == 5) ||
                          (to_column == 5 && to_row == 5);
        if (g < 4 && open) {
            const char* words[] = {"동", "서", "남", "북"};
            const char* back[] = {"서", "동", "북", "남"};
            column = to_column;
            row = to_row;
            if (here)
                want += std::string("도깨비 이(가) ") + words[g] + "쪽으로 갔다.\n";
            else if (column == 5 && row == 5)
                want += std::string("도깨비 이(가) ") + back[g] + "쪽에서 왔다.\n";
        }
        if (here && g >= 4 && common::R(60) < 50) {
            want += std::string("도깨비 이(가) ") + antics[g - 4] + ".\n";
            ++antic_count;
        }
        common::R(10000);
    }
    ASSERT_GT(antic_count, 10);

    common::srand(5);
    for (int i = 0; i < 300; ++i) enemy_tick(0);
    EXPECT_EQ(g_text, want);
    EXPECT_EQ(first().column, column);
    EXPECT_EQ(first().row, row);
}

TEST_F(Wandering, AnAggressiveEnemyHerePicksAFightOnItsOwn) {
    speeds(9999, 9999, 0);
    aggressive_and_felled_by_one_blow();
    keys("<Space>");
    enemy_tick(29);
    EXPECT_EQ(first().alive, 0);
    EXPECT_NE(g_text.find("도깨비 이(가) 체온이 낮아지며"), std::string::npos);
}

// Every instance is first looked at quickly, by its place and life, before
// any closely: that look finds the attacker wherever the two stand (column
// and row apart, the corners, the last instance) and whatever its spare byte
// holds.
TEST_F(Wandering, AnAttackerIsFoundWhereverItAndTheHeroStand) {
    speeds(9999, 9999, 0);
    aggressive_and_felled_by_one_blow();
    struct Case {
        int column, row, instance;
    } cases[] = {{3, 7, 1}, {7, 3, 399}, {19, 0, 17}, {0, 19, 398}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "(" << c.column << "," << c.row << ") #" << c.instance);
        hero_at(c.column, c.row);
        enemy(0, 0, c.row, c.column); // the same numbers the other way round
        enemy(c.instance, 0, c.column, c.row);
        data::play_state.enemies[c.instance].spare = 0xA5;
        keys("<Space>");
        g_text.clear();
        pick_fight();
        EXPECT_EQ(data::play_state.enemies[c.instance].alive, 0);
        EXPECT_EQ(first().alive, 1);
        EXPECT_NE(g_text.find("도깨비 이(가) 체온이 낮아지며"), std::string::npos);
    }
}

TEST_F(Wandering, NoFightIsPickedWithoutAnAttackerHere) {
    speeds(9999, 9999, 0);
    struct Case {
        int picks, alive, column;
    } cases[] = {
        {0, 1, 5}, // peaceful kind
        {1, 0, 5}, // defeated
        {1, 1, 4}, // elsewhere
    };
    for (const Case& c : cases) {
        data::definitions.enemy_picks_fights[0] = static_cast<uint8_t>(c.picks);
        enemy(0, 0, c.column, 5, c.alive);
        pick_fight(); // a fight would ask for a key the script does not have
    }
    EXPECT_EQ(g_text, "");
}

// A pass that finds nobody here is remembered; whatever then brings an
// attacker to the hero must still start the fight on the next pass.
TEST_F(Wandering, AnAttackerArrivingAfterAnEmptyPassPicksAFight) {
    speeds(9999, 9999, 0);
    aggressive_and_felled_by_one_blow();
    const struct Case {
        const char* name;
        int column, alive, hero_column; // before the change
        void (*change)();
    } cases[] = {
        {"the enemy walks in", 4, 1, 5, [] { first().column = 5; }},
        {"the hero walks to it", 4, 1, 5, [] { hero_at(4, 5); }},
        {"the enemy comes back", 5, 0, 5, [] { first().alive = 1; }},
    };
    for (const Case& c : cases) {
        hero_at(c.hero_column, 5);
        enemy(0, 0, c.column, 5, c.alive);
        g_text.clear();
        pick_fight();
        ASSERT_EQ(g_text, "") << c.name;
        c.change();
        keys("<Space>");
        pick_fight();
        EXPECT_EQ(first().alive, 0) << c.name;
        EXPECT_NE(g_text.find("도깨비 이(가) 체온이 낮아지며"), std::string::npos) << c.name;
    }
}

} // namespace
