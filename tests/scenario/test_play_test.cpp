// Test play: the game as make mode holds it (unsaved edits included) played
// from a cell with F5 in the map editor or --test-play, and the author back
// where they were, with nothing written to the data file.
#include "play_game.h"

namespace {

using namespace play_scenario;

// Make mode, then its map editor (entry 0) with the cursor on 마을 (0,0).
const std::string MAP_EDITOR = "<Down><Enter><wait 300><Enter><wait 200>";
// 샘터 (1,0) renamed 우물, unsaved; the cursor stays on it.
const std::string RENAME = "<Right><Tab>dnanf<Enter>";
// The quit command, Esc at the save offer and the key that ends the game.
const std::string QUIT_PLAY = std::string(QUIT) + "<Esc><Enter><wait 200>";
// From the map editor: the menu, its leave entry and the second answer.
const std::string LEAVE_UNSAVED =
    "<F10><wait 200>" + repeat("<Down>", 11) + "<Enter><wait 200><Down><Enter>";

class TestPlay : public SmallWorldTest {};

TEST_F(TestPlay, F5PlaysTheEditedGameFromTheCursorAndComesBackUnsaved) {
    const std::string before = read_file(data::DATA_FILE_NAME);
    ProgramRun r = run_headless(MAP_EDITOR + RENAME + "<shot before.png><F5><wait 300>" +
                                    "<shot playing.png>" + LOOK + QUIT_PLAY + "<shot after.png>" +
                                    LEAVE_UNSAVED,
                                {"--seed", "7", "--transcript", "t.txt"});
    EXPECT_EQ(r.status, 0) << r.err;
    const std::string t = story(read_file("t.txt"));
    // Straight to the play screen, on the edited cell, its arrival event run.
    EXPECT_EQ(count_of(t, "[ 우물 ] 입니다."), 2u) << t;
    EXPECT_NE(t.find("맑은 샘물이 솟는다."), std::string::npos) << t;
    EXPECT_EQ(t.find("[ 샘터 ]"), std::string::npos) << t;
    // Back in the map editor exactly as it was, the leave question still
    // asked (the edit is unsaved), and nothing written.
    const Shot a = read_shot("before.png"), b = read_shot("after.png");
    ASSERT_FALSE(a.pixels.empty());
    EXPECT_EQ(a.pixels, b.pixels);
    EXPECT_NE(read_shot("playing.png").pixels, a.pixels);
    EXPECT_NE(t.find("저장않고  그만하기"), std::string::npos) << t;
    EXPECT_EQ(read_file(data::DATA_FILE_NAME), before);
    EXPECT_FALSE(std::filesystem::exists("GLIMMORE.REC"));
}

TEST_F(TestPlay, TheEditsStayAndAreSavedAfterATestPlay) {
    // Two test plays, a save game made in the second, then the menu's save.
    ProgramRun r =
        run_headless(MAP_EDITOR + RENAME + "<F5><wait 300>" + QUIT_PLAY + "<F5>" +
                         std::string(SAVE) + "<Del>TRY<Enter>" + QUIT_PLAY + "<F10><wait 200>" +
                         repeat("<Down>", 10) + "<Enter><wait 200><Down><Enter>",
                     {"--seed", "7"});
    EXPECT_EQ(r.status, 0) << r.err;
    const data::DefinitionArea d = definitions_in(read_file(data::DATA_FILE_NAME));
    EXPECT_EQ(d.place_names[place_of(1, 0)].view(), jo("우물"));
    // What play put into its copy (the default command words) is not saved.
    EXPECT_TRUE(d.command_words[0].empty());
    const std::string sav = read_file("TRY.SAV");
    ASSERT_EQ(sav.size(), 3178u);
    EXPECT_EQ(sav[0], 1); // at 우물
}

TEST_F(TestPlay, AGameWonInATestPlayEndsOnTheEditorAsItWas) {
    // 왕좌 (6,5) clears the game on arrival: the ending, a key, the editor.
    const std::string to_throne = repeat("<Right>", 6) + repeat("<Down>", 5);
    ProgramRun r = run_headless(MAP_EDITOR + to_throne + "<shot before.png><F5><wait 300>" +
                                    "<Enter><wait 2000><Enter><wait 200><shot after.png>",
                                {"--seed", "7", "--transcript", "t.txt"});
    EXPECT_EQ(r.status, 0) << r.err;
    const std::string t = story(read_file("t.txt"));
    EXPECT_NE(t.find("왕좌에 앉았다."), std::string::npos) << t;
    EXPECT_NE(t.find("모험은 끝났다."), std::string::npos) << "the ending screen:\n" << t;
    const Shot a = read_shot("before.png"), b = read_shot("after.png");
    ASSERT_FALSE(a.pixels.empty());
    EXPECT_EQ(a.pixels, b.pixels);
}

TEST_F(TestPlay, TheWindowClosedInATestPlayAsksToSaveTheAuthorsWork) {
    const std::string before = read_file(data::DATA_FILE_NAME);
    // Closed while playing: the play's own save offer (Esc), its key, then
    // make mode's leave question, left by the script's end.
    ProgramRun r = run_headless(MAP_EDITOR + RENAME + "<F5><wait 300><close><Esc><Enter>",
                                {"--transcript", "t.txt"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(read_file("t.txt").find("저장않고  그만하기"), std::string::npos);
    EXPECT_EQ(read_file(data::DATA_FILE_NAME), before);
    // The work kept is the author's, not the game's copy.
    const data::DefinitionArea d = definitions_in(read_file("GLIMMORE.REC"));
    EXPECT_EQ(d.place_names[place_of(1, 0)].view(), jo("우물"));
    EXPECT_TRUE(d.command_words[0].empty());
}

TEST_F(TestPlay, ASecondCloseInATestPlayEndsAtOnceKeepingTheAuthorsWork) {
    // The second close comes at the play's save offer.
    ProgramRun r = run_headless(MAP_EDITOR + RENAME + "<F5><wait 300><close><close><Enter><Enter>",
                                {"--transcript", "t.txt"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(read_file("t.txt").find("저장않고  그만하기"), std::string::npos);
    const data::DefinitionArea d = definitions_in(read_file("GLIMMORE.REC"));
    EXPECT_EQ(d.place_names[place_of(1, 0)].view(), jo("우물"));
}

TEST_F(TestPlay, TheTestPlayOptionPlaysFromTheCellAtOnceAndEndsWithTheGame) {
    GameFile g;
    build_world(g);
    g.defs().game_title.assign(jo("용사의 길"));
    g.write();
    const std::string before = read_file(data::DATA_FILE_NAME);
    ProgramRun r = run_headless(LOOK + QUIT_PLAY + "<shot end.png>",
                                {"--test-play", "2,1", "--seed", "7", "--transcript", "t.txt"});
    EXPECT_EQ(r.status, 0) << r.err;
    const std::string t = story(read_file("t.txt"));
    EXPECT_EQ(t.find("용사의 길"), std::string::npos) << "no title screen:\n" << t;
    EXPECT_EQ(count_of(t, "[ 샘터 ] 입니다."), 2u) << t;
    EXPECT_NE(t.find("맑은 샘물이 솟는다."), std::string::npos) << t;
    EXPECT_FALSE(std::filesystem::exists("end.png")) << "the program ended with the game";
    EXPECT_EQ(read_file(data::DATA_FILE_NAME), before);
}

TEST(TestPlayOption, ACellOffTheMapOrMalformedIsAUsageError) {
    ASSERT_NE(std::getenv("GLIMMORE_BIN"), nullptr);
    for (const char* cell : {"0,1", "1,21", "3", "3,", ",3", "a,b", "2,3,4", "-1,5"}) {
        const ProgramRun r = run_glimmore({"--test-play", cell});
        EXPECT_EQ(r.status, 2) << cell;
        EXPECT_NE(r.err.find("--test-play"), std::string::npos) << r.err;
    }
}

} // namespace
