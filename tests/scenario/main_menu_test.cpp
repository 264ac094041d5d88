// The program from its start: the main menu in an empty folder, its keys,
// and the three choices.
#include <filesystem>

#include "common/banner.h"
#include "play_game.h"
#include "support/golden.h"

namespace {

using namespace play_scenario;

class MainMenu : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_NE(std::getenv("GLIMMORE_BIN"), nullptr); }
    TestDir dir;
};

// The yellow ring of the menu's item i: buttons at (200, 200 + 40i)-(400, ...).
bool ring_on(const Shot& s, int i) {
    const int top = 200 + 40 * i;
    return s.at(300, top - 2) == 14 && s.at(300, top + 33) == 14 && s.at(197, top + 15) == 14;
}

TEST_F(MainMenu, StartsInAnEmptyFolderWithTheFrameAndTheFirstItem) {
    ProgramRun r = run_headless("", {"--screenshot", "menu.png", "--transcript", "t.txt"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_FALSE(std::filesystem::exists(data::DATA_FILE_NAME)); // only play and make read it
    const Shot s = read_shot("menu.png");
    ASSERT_FALSE(s.pixels.empty());
    EXPECT_TRUE(test_support::matches_golden("main_menu", s.pixels));
    EXPECT_EQ(s.at(600, 10), 7);   // banner bar
    EXPECT_EQ(s.at(600, 21), 0);   // black rule under it
    EXPECT_EQ(s.at(100, 150), 1);  // blue screen
    EXPECT_EQ(s.at(100, 459), 14); // yellow rule of a frame without help lines
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(s.at(300, 200 + 40 * i), 3) << "button " << i; // cyan outline
        EXPECT_EQ(s.at(202, 215 + 40 * i), 9);                   // light blue face
        EXPECT_EQ(ring_on(s, i), i == 0);
    }
    const std::string t = read_file("t.txt");
    for (const char* text : {common::PROGRAM_BANNER, "게임 실행하기", "게임 만들기", "그만하기"})
        EXPECT_NE(t.find(text), std::string::npos) << text;
}

TEST_F(MainMenu, ArrowsMoveTheHighlightWithoutWrapping) {
    ProgramRun r = run_headless("<Up><shot a.png><Down><shot b.png><Down><Down><Esc><shot c.png>"
                                "<Up><shot d.png>");
    EXPECT_EQ(r.status, 0) << r.err;
    const int expected[] = {0, 1, 2, 1};
    const char* shots[] = {"a.png", "b.png", "c.png", "d.png"};
    for (int k = 0; k < 4; ++k) {
        const Shot s = read_shot(shots[k]);
        ASSERT_FALSE(s.pixels.empty()) << shots[k];
        for (int i = 0; i < 3; ++i) EXPECT_EQ(ring_on(s, i), i == expected[k]) << shots[k];
    }
}

TEST_F(MainMenu, PlayAndMakeCreateTheDataFileWithItsDefaults) {
    for (const char* keys : {"<Enter>", "<Down><Enter>"}) {
        std::filesystem::remove(data::DATA_FILE_NAME);
        ProgramRun r = run_headless(keys);
        EXPECT_EQ(r.status, 0) << keys << r.err;
        const std::string file = read_file(data::DATA_FILE_NAME);
        EXPECT_EQ(file.size(), 192000u) << keys;
        EXPECT_EQ(file.rfind(common::PROGRAM_BANNER, 0), 0u) << keys; // the version stamp
    }
}

TEST_F(MainMenu, QuitEndsTheProgramAtOnce) {
    // Had the program gone on asking for keys, the script's shot would be taken.
    ProgramRun r = run_headless("<Down><Down><Enter><shot after.png>x");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_FALSE(std::filesystem::exists("after.png"));
    EXPECT_FALSE(std::filesystem::exists(data::DATA_FILE_NAME));
}

TEST_F(MainMenu, AGameLeftReturnsToTheMenuOnPlay) {
    // Play; a key ends the title screen of the default game; quit it without saving.
    ProgramRun r = run_headless(
        std::string("<Enter><Space>") + QUIT + "<Esc><Enter><shot back.png>", {"--seed", "3"});
    EXPECT_EQ(r.status, 0) << r.err;
    const Shot s = read_shot("back.png");
    ASSERT_FALSE(s.pixels.empty());
    EXPECT_EQ(s.at(600, 10), 7);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(ring_on(s, i), i == 0);
}

} // namespace
