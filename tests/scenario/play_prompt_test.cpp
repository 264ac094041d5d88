// The command prompt: the help text, the history, and quitting.
#include "play_game.h"

namespace {

using namespace play_scenario;
using Strings = std::vector<std::string>;

const std::string HELP = "방향이동    -> 동,서,남,북\n"
                         "아이템      -> 부숴,먹어,무장,앞,뒤,해제\n"
                         "상점/수련소 -> 이용\n"
                         "기타        -> 대화,봐,그만\n"
                         "적과전투    -> 전투\n"
                         "화일        -> 저장,부름\n";

class PlayPrompt : public SmallWorldTest {};

TEST_F(PlayPrompt, AnUnknownWordAndEscAreAnsweredWithTheHelpText) {
    // A Hangul word no command has, Esc, and "EAT" in capitals in English mode.
    const Played p = play("abc<Enter><Esc><Shift+Space>EAT<Enter>");
    EXPECT_EQ(p.run.status, 0) << p.run.err;
    EXPECT_EQ(count_of(p.text, HELP), 3u) << p.text;
    EXPECT_TRUE(places_shown(p.text).empty());
}

TEST_F(PlayPrompt, TheAuthorsWordsFillTheHelpText) {
    {
        GameFile g;
        build_world(g);
        g.defs().command_words[0].assign(jo("가자"));
        g.defs().command_words[14].assign("look");
        g.write();
    }
    const Played p = play("<Shift+Space>look<Enter>zzz<Enter>");
    EXPECT_EQ(p.run.status, 0) << p.run.err;
    EXPECT_NE(p.text.find("방향이동    -> 가자,서,남,북\n"), std::string::npos) << p.text;
    EXPECT_NE(p.text.find("기타        -> 대화,look,그만\n"), std::string::npos) << p.text;
    EXPECT_EQ(places_shown(p.text), (Strings{"마을"})); // "look" looked
}

TEST_F(PlayPrompt, UpAndDownBringBackEarlierLines) {
    // 동, 서, then Up twice reaches 동 again.
    const Played p = play(std::string(EAST) + WEST + "<Up><Up><Enter>" + "<Up><Down><Down><Enter>");
    EXPECT_EQ(p.run.status, 0) << p.run.err;
    // The last line: Up to 동, Down twice to an empty entry, which asks for help.
    EXPECT_EQ(places_shown(p.text), (Strings{"샘터", "마을", "샘터"})) << p.text;
    EXPECT_EQ(count_of(p.text, HELP), 1u) << p.text;
}

TEST_F(PlayPrompt, QuittingPrintsTheClosingLinesAndOffersToSave) {
    const Played p = play(std::string(EAST) + QUIT + "<Del>QUIT<Enter><Enter>");
    EXPECT_EQ(p.run.status, 0) << p.run.err;
    EXPECT_EQ(count_of(p.text, "\n게임이 종료되었습니다."), 5u) << p.text;
    EXPECT_NE(p.text.find("이름을 확인하세요"), std::string::npos);
    EXPECT_EQ(dir.read("QUIT.SAV").size(), 3178u);
    // After a key the main menu is back.
    EXPECT_EQ(count_of(p.text, "게임 실행하기"), 2u) << p.text;
}

TEST_F(PlayPrompt, QuittingWithTheSecondWordAndDecliningTheSave) {
    const Played p = play("<Shift+Space>quit<Enter><Esc><Enter>");
    EXPECT_EQ(p.run.status, 0) << p.run.err;
    EXPECT_EQ(count_of(p.text, "\n게임이 종료되었습니다."), 5u) << p.text;
    for (const auto& f : std::filesystem::directory_iterator("."))
        EXPECT_NE(f.path().extension(), ".SAV") << f.path();
    EXPECT_EQ(count_of(p.text, "게임 실행하기"), 2u) << p.text;
}

TEST_F(PlayPrompt, AHeroStarvedByACommandEndsTheGameWithTheClosingLines) {
    {
        GameFile g;
        build_world(g);
        g.event(1, 0, [](data::PlaceRecord& r) { r.gain_satiety = -200; });
        g.write();
    }
    const Played p = play(std::string(EAST) + "<Esc><Enter>" + EAST);
    EXPECT_EQ(p.run.status, 0) << p.run.err;
    EXPECT_EQ(count_of(p.text, "\n게임이 종료되었습니다."), 5u) << p.text;
    // The game is over: the last 동 is typed at the main menu, not the prompt.
    EXPECT_EQ(places_shown(p.text).size(), 1u) << p.text;
}

} // namespace
