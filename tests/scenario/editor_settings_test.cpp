// Make mode from the main menu: the hero form saved into the data file, the
// edit password it sets guarding the next entry, and unsaved work kept when
// the window is closed.
#include <filesystem>

#include "data/edit_password.h"
#include "play_game.h"

namespace {

using namespace play_scenario;

class EditorSettings : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_NE(std::getenv("GLIMMORE_BIN"), nullptr); }
    TestDir dir;
};

TEST_F(EditorSettings, TheHeroFormReachesTheDataFileOnSaveAndItsPasswordGuardsTheNextEntry) {
    const std::string make = "<Down><Enter>";
    const std::string hero = repeat("<Down>", 5) + "<Enter>" + "<Enter>" // name kept
                             + "777<Enter>" + repeat("<Enter>", 4)       // strength
                             + "7<Enter>9<Enter>" + repeat("<Enter>", 8) // start cell
                             + "<Enter>" + "4321<Enter>"                 // version, password
                             + "<Space>";
    const std::string save_and_leave = repeat("<Down>", 5) + "<Enter><Down><Enter>";
    const std::string wrong_password = "<Enter>12<Enter>"; // make again, refused
    ProgramRun r = run_headless(make + hero + save_and_leave + wrong_password + "<wait 3000>",
                                {"--sound-log", "sound.txt"});
    EXPECT_EQ(r.status, 0) << r.err;
    const std::string file = read_file(data::DATA_FILE_NAME);
    ASSERT_EQ(file.size(), 192000u);
    const data::DefinitionArea d = definitions_in(file);
    EXPECT_EQ(d.hero_start_stats[data::STAT_STRENGTH].get(), 777);
    EXPECT_EQ(d.hero_start_cell[0].get(), 7);
    EXPECT_EQ(d.hero_start_cell[1].get(), 9);
    EXPECT_EQ(data::unmix_password(d.password_words), 4321);
    // The backup holds the file as make mode found it: the defaults.
    const data::DefinitionArea before = definitions_in(read_file(data::BACKUP_FILE_NAME));
    EXPECT_EQ(data::unmix_password(before.password_words), 0);
    EXPECT_EQ(before.hero_start_stats[data::STAT_STRENGTH].get(), 0);
    // The refused entry: the first failure's tone and no backup made.
    EXPECT_NE(read_file("sound.txt").find(" 700\n"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists("GLIMMORE.REC"));
}

TEST_F(EditorSettings, ClosingTheWindowWithUnsavedChangesKeepsThemInTheRecoveryFile) {
    // The command words, then the window closed at the editor menu.
    ProgramRun r = run_headless("<Down><Enter>" + repeat("<Down>", 9) + "<Enter>" +
                                "<Ctrl+y>1<Enter>" + repeat("<Enter>", 14));
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.err.find("GLIMMORE.REC"), std::string::npos) << r.err;
    const std::string rec = read_file("GLIMMORE.REC");
    ASSERT_EQ(rec.size(), 192000u);
    EXPECT_EQ(definitions_in(rec).command_words[0].view(), "1");
    // The data file was never written: it is still the copy made on entry.
    EXPECT_EQ(read_file(data::DATA_FILE_NAME), read_file(data::BACKUP_FILE_NAME));
    EXPECT_EQ(definitions_in(read_file(data::DATA_FILE_NAME)).command_words[0].view(), "");
}

} // namespace
