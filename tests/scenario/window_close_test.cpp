// Closing the window (<close> in a key script) goes through the program's
// own questions: make mode's leave question when work is unsaved, play
// mode's quit with its closing lines and save offer. A second close while a
// question is up ends at once, unsaved work going to the recovery file; a
// script that runs out ends the run as it is.
#include <filesystem>

#include "play_game.h"

namespace {

using namespace play_scenario;

std::string first_command_word(const std::string& file) {
    return std::string(definitions_in(file).command_words[0].view());
}

// Make mode, the first command word typed as "1", back at the editor menu.
const std::string MAKE = "<Down><Enter>";
const std::string WORD_TYPED =
    MAKE + repeat("<Down>", 9) + "<Enter>" + "<Ctrl+y>1<Enter>" + repeat("<Enter>", 14);

class WindowClose : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_NE(std::getenv("GLIMMORE_BIN"), nullptr); }
    TestDir dir;
};

TEST_F(WindowClose, InMakeModeTheLeaveQuestionDecides) {
    struct Case {
        const char* name;
        std::string keys;
        const char* saved_word; // in glimmore.dat afterwards
        const char* recovered;  // in GLIMMORE.REC, nullptr: none written
        bool asked;             // the leave question was shown
    } cases[] = {
        {"save", WORD_TYPED + "<close><Enter>", "1", nullptr, true},
        {"don't save", WORD_TYPED + "<close><Down><Enter>", "", nullptr, true},
        {"second close", WORD_TYPED + "<close><close>", "", "1", true},
        {"script runs out at the question", WORD_TYPED + "<close>", "", "1", true},
        {"script runs out", WORD_TYPED, "", "1", false},
        // The field is half typed when the window closes: it counts as work.
        {"half-typed field saved",
         MAKE + repeat("<Down>", 9) + "<Enter>" + "<Ctrl+y>7<close><Enter>", "7", nullptr, true},
        {"half-typed field recovered",
         MAKE + repeat("<Down>", 9) + "<Enter>" + "<Ctrl+y>7<close><close>", "", "7", true},
        {"half-typed field, script runs out", MAKE + repeat("<Down>", 9) + "<Enter>" + "<Ctrl+y>7",
         "", "7", false},
        // Nothing to lose: the close ends at once, without a question.
        {"nothing changed", MAKE + "<close><Down><Enter>", "", nullptr, false},
    };
    for (const auto& c : cases) {
        TestDir fresh;
        ProgramRun r = run_headless(c.keys, {"--transcript", "t.txt"});
        EXPECT_EQ(r.status, 0) << c.name << "\n" << r.err;
        EXPECT_EQ(first_command_word(read_file("glimmore.dat")), c.saved_word) << c.name;
        const bool asked = read_file("t.txt").find("저장않고") != std::string::npos;
        EXPECT_EQ(asked, c.asked) << c.name;
        if (c.recovered) {
            EXPECT_EQ(first_command_word(read_file("GLIMMORE.REC")), c.recovered) << c.name;
        } else {
            EXPECT_FALSE(std::filesystem::exists("GLIMMORE.REC")) << c.name;
        }
    }
}

TEST_F(WindowClose, InPlayModeItTakesTheQuitCommandsWayOut) {
    GameFile g;
    build_world(g);
    // Closed while walking: the closing lines, the save offer taken.
    Played p = play(std::string(EAST) + "<close>" + "<Del>HERO<Enter>" + "<Enter>");
    EXPECT_EQ(p.run.status, 0) << p.run.err;
    EXPECT_EQ(count_of(p.text, "게임이 종료되었습니다."), 5u) << p.text;
    EXPECT_EQ(dir.read("HERO.SAV").size(), 3178u);
    // A second close while the save offer is up ends at once.
    std::filesystem::remove("HERO.SAV");
    p = play(std::string(EAST) + "<close><close>" + "<Del>HERO<Enter>");
    EXPECT_EQ(p.run.status, 0) << p.run.err;
    EXPECT_EQ(count_of(p.text, "게임이 종료되었습니다."), 5u);
    EXPECT_FALSE(std::filesystem::exists("HERO.SAV"));
    // A script that runs out in play ends the run as it is.
    p = play(std::string(EAST));
    EXPECT_EQ(count_of(p.text, "게임이 종료되었습니다."), 0u);
}

} // namespace
