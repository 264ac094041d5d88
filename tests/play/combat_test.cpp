#include "play/combat.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <climits>
#include <string_view>

#include "play/runtime_state.h"
#include "scripted_keys.h"

namespace {

using namespace play;
using play_test::g_text;
using play_test::jo;
using play_test::pixel;

constexpr int HERE = 3 + 20 * 2;

using test_support::count_of;

// The damage of each blow line ("  -5, 도깨비 이(가) ...") in the text, in order.
std::vector<int32_t> damage_told(std::string_view text) {
    std::vector<int32_t> told;
    for (size_t at = text.find(", "); at != std::string_view::npos; at = text.find(", ", at + 1)) {
        const std::string_view rest = text.substr(at + 2);
        if (!rest.starts_with("도깨비 이(가) ") && !rest.starts_with("길동 이(가) ")) continue;
        size_t from = at;
        while (from > 0 && std::isdigit(static_cast<unsigned char>(text[from - 1]))) --from;
        if (from > 0 && text[from - 1] == '-') --from;
        int32_t figure = 0;
        if (std::from_chars(text.data() + from, text.data() + at, figure).ptr == text.data() + at)
            told.push_back(-figure);
    }
    return told;
}

class Combat : public play_test::ScriptedPlayTest {
  protected:
    void SetUp() override {
        ScriptedPlayTest::SetUp();
        path(3, 2);
        hero_at(3, 2);
        name_place(HERE, "동굴");
        data::definitions.hero_name.assign(jo("길동"));
        data::definitions.game_speeds[data::SPEED_HIT_RATIO] = 1;
        name_enemy(0, "도깨비");
        enemy(0, 0, 3, 2);
    }
    static data::PlayState& state() { return data::play_state; }
    static data::DefinitionArea& defs() { return data::definitions; }
    static void kind_stats(int kind, int32_t strength, int32_t agility, int32_t defence,
                           int32_t stamina) {
        defs().enemy_strength[kind] = strength;
        defs().enemy_agility[kind] = agility;
        defs().enemy_defence[kind] = defence;
        defs().enemy_stamina[kind] = stamina;
    }
    // A hero who always lands a blow and always gets away.
    static void swift_hero(int32_t strength) {
        state().strength = strength;
        state().agility = 1000;
    }
};

TEST(CombatRules, HitMessagesByDamage) {
    struct Case {
        int32_t damage;
        const char* message;
    } cases[] = {
        {0, "가볍게 피했다."},       {1, "간지럽게 맞았다."},  {2, "아프게 맞았다."},
        {4, "아프게 맞았다."},       {5, "세게 맞았다"},       {11, "세게 맞았다"},
        {12, "코피나게 맞았다."},    {29, "코피나게 맞았다."}, {30, "비참하게 맞았다."},
        {40000, "비참하게 맞았다."},
    };
    for (const Case& c : cases) EXPECT_EQ(hit_message(c.damage), jo(c.message)) << c.damage;
}

TEST(CombatRules, EdgesCompareAgilitiesAndStopAtOneHundred) {
    struct Case {
        int32_t hero_agility, enemy_agility, m, o;
    } cases[] = {
        {0, 10, 100, 0},
        {10, 10, 9, 9},
        {4, 1, 2, 20},
        {99999999, 99999999, 9, 9},
        {300000000, 300000000, -4, -4}, // ten times the agility wraps around in 32 bits
        {-1, 5, 50, -10 / 6},           // hero agility + 1 of zero divides by one
        {5, -1, -10 / 6, 50},
    };
    for (const Case& c : cases) {
        const FightEdges e = fight_edges(c.hero_agility, c.enemy_agility);
        EXPECT_EQ(e.enemy, c.m) << c.hero_agility << " " << c.enemy_agility;
        EXPECT_EQ(e.hero, c.o) << c.hero_agility << " " << c.enemy_agility;
    }
}

TEST(CombatRules, BlowStrengthRangesOverManyDraws) {
    struct Case {
        int32_t strength, defence, ratio, low, high;
    } cases[] = {
        {100, 9, 1, 10, 13}, // base 10, up to 29 percent more, plus 0 or 1
        {500, 3, 0, 0, 1},   // hit ratio 0: only the last draw remains
        {7, -1, 2, 14, 19},  // defence -1 divides by one
        {0, 0, 5, 0, 1},
    };
    for (const Case& c : cases) {
        common::srand(3);
        int32_t low = INT_MAX, high = INT_MIN;
        for (int i = 0; i < 2000; ++i) {
            const int32_t b = blow_strength(c.strength, c.defence, c.ratio);
            low = std::min(low, b);
            high = std::max(high, b);
        }
        EXPECT_EQ(low, c.low) << c.strength;
        EXPECT_EQ(high, c.high) << c.strength;
    }
    blow_strength(INT_MAX, 0, INT_MAX); // wraps around in 32 bits
}

TEST(CombatRules, ASlowStrikerLandsOnlyOnTheFirstTest) {
    // Hero agility 0 against enemy agility 10: m = 100, o = 0.
    const FightEdges e = fight_edges(0, 10);
    int hero = 0, enemy = 0;
    for (int i = 0; i < 1000; ++i) {
        hero += blow_lands(e.hero, e.enemy);
        enemy += blow_lands(e.enemy, e.hero);
    }
    EXPECT_GT(hero, 420);
    EXPECT_LT(hero, 580);
    EXPECT_EQ(enemy, 1000);
}

TEST_F(Combat, ADefeatedEnemyPaysTurnsItsSwitchLeavesItsItemAndStaysDown) {
    kind_stats(0, 0, 0, 0, 5);
    swift_hero(1000);
    defs().enemy_money[0] = 40;
    defs().enemy_switch_on_defeat[0] = 7;
    defs().enemy_drop_item[0] = 4; // item 3
    state().money = 2;
    with_place(HERE, [](data::PlaceRecord& r) { r.talk_lines[0].assign(jo("승리의 함성")); });
    keys("<Space>");
    fight(0);

    EXPECT_EQ(state().money.get(), 42);
    EXPECT_EQ(state().switches[7], 1);
    EXPECT_EQ(state().item_count[3].get(), 1);
    EXPECT_EQ(state().enemies[0].alive, 0);
    EXPECT_EQ(state().enemies[0].column, 3); // it stays where it fell
    EXPECT_NE(g_text.find(", 도깨비 이(가) 비참하게 맞았다.\n"), std::string::npos) << g_text;
    EXPECT_NE(g_text.find("도깨비 이(가) 체온이 낮아지며\n바르르 떨고있습니다.\n"),
              std::string::npos);
    // The luck line once for the switch and once for the item, each settled.
    const std::string luck = "|뭔가 좋은일이 일이 일어난것 같은 예감이 듭니다..|";
    size_t first = g_text.find(luck);
    ASSERT_NE(first, std::string::npos);
    EXPECT_NE(g_text.find(luck, first + 1), std::string::npos);
    // The place's arrival event runs after the win.
    EXPECT_NE(g_text.find("승리의 함성"), std::string::npos);

    // The bar: the enemy's red half is gone, the hero's green at 90 or 100
    // percent, and the indicator green.
    EXPECT_EQ(pixel(134, 398), 8);
    EXPECT_EQ(pixel(133 + 5 * 90, 390), 10);
    EXPECT_EQ(pixel(30, 395), 10);
}

TEST_F(Combat, TheDrawsOfAFightComeInTheirOrder) {
    // Both edges 9: each blow lands on R(6) < 3 or R(9) < 4, a flee only on
    // R(40) = 0. Replayed here from the seed, draw by draw.
    kind_stats(0, 30, 10, 3, 100000);
    state().strength = 40;
    state().agility = 10;
    state().defence = 2;
    state().stamina = state().stamina_limit = 100000;
    const auto blow = [](int32_t strength, int32_t defence) {
        int32_t b = strength / (defence + 1);
        b += b * common::R(30) / 100;
        return b + common::R(2);
    };
    const auto lands = [] { return common::R(6) < 3 || common::R(9) < 9 / 2; };
    common::srand(77);
    std::vector<int32_t> want;
    int exchanges = 0;
    for (bool fled = false; !fled;) {
        want.push_back(lands() ? blow(40, 3) : 0);
        want.push_back(lands() ? blow(30, 2) : 0);
        // The first three keys are Space, then Esc.
        fled = ++exchanges > 3 && (common::R(40) == 0 || common::R(9) < 9 / 10);
    }
    ASSERT_LT(exchanges, 150);

    common::srand(77);
    keys("<Space><Space><Space>" + [] {
        std::string esc;
        for (int i = 0; i < 150; ++i) esc += "<Esc>";
        return esc;
    }());
    fight(0);
    EXPECT_EQ(damage_told(g_text), want);
    EXPECT_EQ(count_of(g_text, "목덜미를 붙잡혔습니다."), static_cast<size_t>(exchanges - 4));
    EXPECT_EQ(count_of(g_text, "도망갔습니다."), 1u);
}

TEST_F(Combat, EscapeEndsTheFightAndTheEnemyKeepsStanding) {
    kind_stats(0, 0, 0, 99999999, 1000);
    swift_hero(1);
    keys("<Esc>");
    fight(0);
    EXPECT_NE(g_text.find("\n길동 이(가) 도망갔습니다.\n\n"), std::string::npos) << g_text;
    EXPECT_EQ(state().enemies[0].alive, 1);
    EXPECT_EQ(count_of(g_text, " 이(가) "), 3u); // two blows and the escape
}

TEST_F(Combat, AFallenHeroEndsTheFightWithTheEnemyAlive) {
    kind_stats(0, 1000, 1000, 0, 1000); // the enemy always lands: m = 100, o = 0
    state().strength = 1;
    keys("<Esc>");
    fight(0);
    EXPECT_EQ(state().stamina.get(), 0);
    EXPECT_EQ(state().enemies[0].alive, 1);
    EXPECT_NE(g_text.find("\n길동 이(가) 도망가려다 목덜미를 붙잡혔습니다.\n"), std::string::npos)
        << g_text;
    EXPECT_EQ(pixel(134, 390), 8);  // no green left
    EXPECT_EQ(pixel(30, 395), 12);  // the enemy ahead
    EXPECT_EQ(pixel(620, 398), 12); // its red half full
}

TEST_F(Combat, AbsentInstancesAreNoFight) {
    name_enemy(1, " 숨은것");
    enemy(1, 1, 3, 2);
    enemy(2, -1, 3, 2);
    for (int k : {1, 2, -1, 400}) fight(k); // no key asked for
    EXPECT_EQ(state().stamina.get(), 10);
}

TEST_F(Combat, OneTypedNameFightsEveryKindOfThatNameHereInKindOrder) {
    name_enemy(1, "도깨비");
    kind_stats(0, 0, 0, 0, 1);
    kind_stats(1, 0, 0, 0, 1);
    defs().enemy_strength[1] = 0;
    enemy(0, 1, 3, 2);
    enemy(1, 0, 3, 2);
    enemy(2, 0, 4, 2); // elsewhere
    swift_hero(100);
    // The name, then Enter at each strength card and a key after each exchange.
    keys("ehRoql<Enter><Enter><Space><Enter><Space>");
    fight_command();
    EXPECT_EQ(state().enemies[0].alive, 0);
    EXPECT_EQ(state().enemies[1].alive, 0);
    EXPECT_EQ(state().enemies[2].alive, 1);
    EXPECT_EQ(count_of(g_text, "[도깨비] 전투력\n"), 2u);
    // Nobody left: the command ends without asking again.
    EXPECT_EQ(count_of(g_text, "누구와 싸울까요?"), 1u);
    EXPECT_NE(g_text.find("\n전투를 시작합니까?(시작-->엔터, 전투중 끝내기-->ESC)\n"),
              std::string::npos);
}

TEST_F(Combat, AnyKeyButEnterAtTheCardDeclinesAndAnEmptyLineLeaves) {
    kind_stats(0, 12, 3, 4, 56);
    keys("ehRoql<Enter><Esc>dkanrjt<Enter><Esc>");
    fight_command();
    EXPECT_EQ(state().enemies[0].alive, 1);
    EXPECT_EQ(count_of(g_text, "누구와 싸울까요?\n"), 3u);
    EXPECT_EQ(count_of(g_text, "[도깨비] 전투력\n"), 1u);
    EXPECT_NE(g_text.find("    힘:      12\n민첩성:       3\n방어력:       4\n  체력:      56\n"),
              std::string::npos);
}

TEST_F(Combat, NobodyHereToFight) {
    enemy(0, 0, 3, 2, 0); // defeated
    fight_command();
    EXPECT_EQ(g_text, "아무도 없습니다.\n\n");
}

} // namespace
