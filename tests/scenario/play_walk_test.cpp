// Walking the small world by command words, and the events on the way.
#include "play_game.h"

namespace {

using namespace play_scenario;
using Strings = std::vector<std::string>;

class PlayWalk : public SmallWorldTest {};

TEST_F(PlayWalk, HangulAndRomanisedWordsMoveTheHero) {
    // 동 typed in Hangul mode; then, after Shift+Space, the romanised words
    // "tj" (서) and "ehd" (동); back in Hangul mode 남.
    const Played p =
        play(std::string(EAST) + "<Shift+Space>tj<Enter>ehd<Enter><Shift+Space>" + SOUTH);
    EXPECT_EQ(p.run.status, 0) << p.run.err;
    EXPECT_EQ(places_shown(p.text), (Strings{"샘터", "마을", "샘터", "사당"})) << p.text;
    // The people at 마을 are listed when the hero comes back there.
    EXPECT_NE(p.text.find("[ 마을 ] 입니다.\n\n이곳에 있는사람:\n\n도깨비[1], \n"),
              std::string::npos)
        << p.text;
}

TEST_F(PlayWalk, TheWholeRoadFromBlockedGateToTheEnding) {
    const Played p = play(std::string(EAST) + "<shot blocked.png>" + EAST + SOUTH + USE + NORTH +
                          "<shot open.png>" + EAST + EAST + "<wait 500><Enter><wait 1500><Enter>");
    EXPECT_EQ(p.run.status, 0) << p.run.err;
    // The arrival event of 샘터 speaks once, with its blank line skipped.
    EXPECT_EQ(count_of(p.text, "맑은 샘물이 솟는다."), 1u) << p.text;
    EXPECT_NE(p.text.find("\n맑은 샘물이 솟는다." + std::string(31, ' ') + "\n돈주머니를 주웠다."),
              std::string::npos)
        << p.text;

    // The gate is closed: a red arrow east; the move there shows 샘터 again.
    const Shot blocked = read_shot("blocked.png");
    EXPECT_EQ(blocked.at(57, 444), 12); // east: closed by the gate's event
    EXPECT_EQ(blocked.at(21, 444), 10); // west: open
    EXPECT_EQ(blocked.at(39, 462), 10); // south: open
    EXPECT_EQ(blocked.at(39, 426), 1);  // north: a wall, no arrow
    // The use event of 사당 turns switch 6 on, and the arrow turns green.
    EXPECT_EQ(count_of(p.text, "신이 응답했다."), 1u) << p.text;
    EXPECT_EQ(read_shot("open.png").at(57, 444), 10);

    // 성문 speaks and teleports to 탑 without running 탑's event; 왕좌 wins.
    EXPECT_EQ(places_shown(p.text), (Strings{"샘터", "샘터", "사당", "샘터", "성문", "탑", "왕좌"}))
        << p.text;
    const size_t gate = p.text.find("성문이 열렸다.");
    ASSERT_NE(gate, std::string::npos);
    EXPECT_LT(gate, p.text.find("[ 탑 ] 입니다."));
    const size_t won = p.text.find("왕좌에 앉았다.");
    ASSERT_NE(won, std::string::npos);
    // No closing lines after a win; the ending screen, then the main menu.
    EXPECT_EQ(p.text.find("게임이 종료되었습니다."), std::string::npos);
    const size_t ending = p.text.find("모험은 끝났다.", won);
    EXPECT_NE(ending, std::string::npos) << p.text;
    EXPECT_NE(p.text.find("게임 실행하기", ending), std::string::npos) << p.text;
}

TEST_F(PlayWalk, AnEventThatRanOnceIsGoneForUseAndLookShowsThePlace) {
    const Played p = play(std::string(EAST) + USE + LOOK);
    EXPECT_EQ(p.run.status, 0) << p.run.err;
    EXPECT_EQ(count_of(p.text, "맑은 샘물이 솟는다."), 1u) << p.text;
    EXPECT_EQ(places_shown(p.text), (Strings{"샘터", "샘터"})) << p.text;
    EXPECT_NE(p.text.find("\n소지품:\n"), std::string::npos) << p.text;
}

} // namespace
