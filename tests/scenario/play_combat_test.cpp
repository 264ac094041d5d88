// Fighting, talking and the enemies that walk on their own, in the small
// world of the play scenarios.
#include "play_game.h"

namespace {

using namespace play_scenario;

constexpr const char* FIGHT = "wjsxn<Enter>";   // 전투
constexpr const char* TALK = "eoghk<Enter>";    // 대화
constexpr const char* GOBLIN = "ehRoql<Enter>"; // 도깨비

class PlayCombat : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_NE(std::getenv("GLIMMORE_BIN"), nullptr); }
    // The world with a weak 도깨비 at 마을, the start, and perhaps a
    // wandering 요정 at 샘터 next to it.
    static void build(int picking_speed, uint8_t picks_fights, bool fairy = false) {
        GameFile g;
        build_world(g);
        data::DefinitionArea& d = g.defs();
        d.game_speeds[data::SPEED_HIT_RATIO] = 1;
        d.game_speeds[data::SPEED_ENEMY_MOVE] = 0;
        d.game_speeds[data::SPEED_ENEMY_ACTION] = 9999;
        d.game_speeds[data::SPEED_ENEMY_RESPAWN] = 9999;
        d.game_speeds[data::SPEED_FIGHT_PICKING] = static_cast<int16_t>(picking_speed);
        d.enemy_strength[0] = 1;
        d.enemy_stamina[0] = 3;
        d.enemy_money[0] = 25;
        d.enemy_drop_item[0] = 1; // 약초
        d.enemy_picks_fights[0] = picks_fights;
        d.enemy_talk[0][0].assign(jo("이 마을은 내 것이다."));
        d.enemy_switch_on_talk[0] = 6;
        if (fairy) {
            d.enemy_names[1].assign(jo("요정"));
            d.enemy_count[1] = 1;
            d.enemy_moves[1] = 1;
            d.enemy_placements[1] = {2, 2, 1, 0, 0};
        }
        g.write();
    }
    TestDir dir;
};

TEST_F(PlayCombat, TheFightCommandDefeatsTheEnemyAndPays) {
    build(9999, 0);
    const Played p =
        play(std::string(FIGHT) + GOBLIN + "<Enter><Space><shot fight.png>" + FIGHT + "<wait 100>");
    EXPECT_EQ(p.run.status, 0) << p.run.err;
    EXPECT_NE(p.text.find("누구와 싸울까요?\n\n도깨비[1], \n"), std::string::npos) << p.text;
    EXPECT_NE(p.text.find("[도깨비] 전투력\n    힘:       1\n"), std::string::npos);
    EXPECT_NE(p.text.find(", 도깨비 이(가) "), std::string::npos);
    EXPECT_NE(p.text.find("도깨비 이(가) 체온이 낮아지며\n바르르 떨고있습니다.\n"),
              std::string::npos);
    EXPECT_NE(p.text.find("\n뭔가 좋은일이 일이 일어난것 같은 예감이 듭니다..\n"),
              std::string::npos);
    // Money 1 + 25 in the status panel; the second fight command finds nobody.
    EXPECT_NE(p.transcript.find("      26\n"), std::string::npos);
    EXPECT_NE(p.text.find("아무도 없습니다.\n"), std::string::npos);

    const Shot shot = read_shot("fight.png");
    EXPECT_EQ(shot.at(134, 398), 8);           // the enemy's red half is gone
    EXPECT_EQ(shot.at(133 + 5 * 96, 390), 10); // the hero at 96 percent or more
    EXPECT_EQ(shot.at(30, 395), 10);           // the indicator green
}

TEST_F(PlayCombat, AnAggressiveEnemyStartsAFightByItself) {
    build(0, 1);
    const Played p = play("<Space><wait 100>");
    EXPECT_EQ(p.run.status, 0) << p.run.err;
    EXPECT_EQ(p.text.find("누구와 싸울까요?"), std::string::npos);
    EXPECT_NE(p.text.find("도깨비 이(가) 체온이 낮아지며"), std::string::npos) << p.text;
}

TEST_F(PlayCombat, TalkingAndAFairyThatComesAndGoes) {
    build(9999, 0, true);
    // The run repeats exactly with its seed; the long wait gives the fairy
    // time enough to come and go whatever the seed.
    const Played p = play(std::string(TALK) + GOBLIN + "<Esc><wait 20000>");
    EXPECT_EQ(p.run.status, 0) << p.run.err;
    EXPECT_NE(p.text.find("누구와 대화할까요?\n\n도깨비[1], "), std::string::npos) << p.text;
    EXPECT_NE(p.text.find("\n\n\n이 마을은 내 것이다.\n\n\n\n누구와 대화할까요?"),
              std::string::npos)
        << p.text;
    EXPECT_GT(count_of(p.text, "요정 이(가) 동쪽에서 왔다.\n"), 0u);
    EXPECT_GT(count_of(p.text, "요정 이(가) 동쪽으로 갔다.\n"), 0u) << p.text;
}

} // namespace
