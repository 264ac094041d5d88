// The recovery file after the run that wrote it: offered back on the next
// entry to make mode (continue from it, or set it aside), never replaced,
// kept in the per-user folder when the working folder cannot be written, and
// written too when a signal ends the run.
#ifndef _WIN32
#include <signal.h>
#include <unistd.h>
#endif

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <regex>
#include <string_view>

#include "common/johab.h"
#include "editor/recovery_offer.h"
#include "platform/files/file_faults.h"
#include "play_game.h"

namespace {

using namespace play_scenario;

std::string first_command_word(const std::string& file) {
    return std::string(definitions_in(file).command_words[0].view());
}

std::string utf8(const char* johab) {
    return common::johab_to_utf8(johab, std::strlen(johab));
}

const std::string MAKE = "<Down><Enter>";
// In the command editor, the first word typed; then back at the editor menu.
std::string word_typed(const std::string& word) {
    return repeat("<Down>", 9) + "<Enter>" + "<Ctrl+y>" + word + "<Enter>" + repeat("<Enter>", 14);
}
const std::string SAVE_AND_LEAVE = repeat("<Down>", 10) + "<Enter>" + "<Down><Enter>";

class RecoveryOffer : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_NE(std::getenv("GLIMMORE_BIN"), nullptr);
        // A run that ends in make mode with the word "1" unsaved; the end
        // says on the screen, in Korean, where the work went.
        const ProgramRun r = run_headless(MAKE + word_typed("1"), {"--transcript", "end.txt"});
        ASSERT_EQ(r.status, 0);
        ASSERT_EQ(first_command_word(read_file("GLIMMORE.REC")), "1");
        EXPECT_NE(read_file("end.txt").find("바뀐 내용은 GLIMMORE.REC 에 남겼슴"),
                  std::string::npos);
        EXPECT_NE(r.err.find("kept in GLIMMORE.REC"), std::string::npos) << r.err;
    }
    TestDir dir;
};

TEST_F(RecoveryOffer, ContinuingMakesTheRecoveredWorkTheWorkToSave) {
    ProgramRun r = run_headless(MAKE + "<Enter>" + SAVE_AND_LEAVE, {"--transcript", "t.txt"});
    EXPECT_EQ(r.status, 0) << r.err;
    const std::string t = read_file("t.txt");
    EXPECT_NE(t.find(utf8(editor::RECOVERY_QUESTION)), std::string::npos);
    // When it was written, and what it changes: only a command word.
    EXPECT_TRUE(std::regex_search(t, std::regex("\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d 에 남긴 작업")))
        << t;
    EXPECT_NE(t.find("장소 0  아이템 0  적 0  그림 0  그 밖"), std::string::npos) << t;
    EXPECT_EQ(first_command_word(read_file("glimmore.dat")), "1");
    // Its work saved, the file is gone, and nothing is offered again.
    EXPECT_FALSE(std::filesystem::exists("GLIMMORE.REC"));
    EXPECT_FALSE(std::filesystem::exists("GLIMMORE.R01"));
    r = run_headless(MAKE + "<wait 500>", {"--transcript", "t.txt"});
    EXPECT_EQ(read_file("t.txt").find(utf8(editor::RECOVERY_QUESTION)), std::string::npos);
}

TEST_F(RecoveryOffer, ContinuedWorkLeftUnsavedStaysInTheFileSetAside) {
    const std::string LEAVE_UNSAVED = repeat("<Down>", 11) + "<Enter>" + "<Down><Enter>";
    ProgramRun r = run_headless(MAKE + "<Enter>" + LEAVE_UNSAVED);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(first_command_word(read_file("glimmore.dat")), "");
    EXPECT_FALSE(std::filesystem::exists("GLIMMORE.REC"));
    EXPECT_EQ(first_command_word(read_file("GLIMMORE.R01")), "1");
}

TEST_F(RecoveryOffer, SettingAsideKeepsItAndNewWorkNeverReplacesIt) {
    // Set aside, then new unsaved work: a new recovery beside the old one.
    ProgramRun r = run_headless(MAKE + "<Down><Enter><wait 3000>" + word_typed("2"));
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(first_command_word(read_file("glimmore.dat")), "");
    EXPECT_EQ(first_command_word(read_file("GLIMMORE.R01")), "1");
    EXPECT_EQ(first_command_word(read_file("GLIMMORE.REC")), "2");
    // A stray Esc at the question sets it aside too; the next goes to R02.
    r = run_headless(MAKE + "<Esc><wait 3000>");
    EXPECT_EQ(first_command_word(read_file("GLIMMORE.R02")), "2");
    EXPECT_FALSE(std::filesystem::exists("GLIMMORE.REC"));
    EXPECT_EQ(first_command_word(read_file("GLIMMORE.R01")), "1");
}

TEST_F(RecoveryOffer, WhenItCannotBeSetAsideItStaysAndNoSetAsideIsClaimed) {
    for (int n = 1; n <= 99; ++n)
        std::ofstream("GLIMMORE.R" + std::string(n < 10 ? "0" : "") + std::to_string(n)) << "taken";
    ProgramRun r = run_headless(MAKE + "<Down><Enter><wait 3000>", {"--transcript", "t.txt"});
    EXPECT_EQ(r.status, 0) << r.err;
    const std::string t = read_file("t.txt");
    EXPECT_NE(t.find(utf8(editor::RECOVERY_NOT_SET_ASIDE_NOTICE)), std::string::npos) << t;
    EXPECT_EQ(t.find(utf8(editor::RECOVERY_SET_ASIDE_NOTICE)), std::string::npos) << t;
    EXPECT_NE(r.err.find("could not be set aside"), std::string::npos) << r.err;
    EXPECT_EQ(first_command_word(read_file("GLIMMORE.REC")), "1");
    EXPECT_EQ(read_file("GLIMMORE.R01"), "taken");
}

// These run the program's main in a forked child (a file fault set in it,
// a signal raised in it): POSIX only.
#ifndef _WIN32

// The probe of the working folder fails, as on a read-only disk.
int read_only(platform::FileCall call, const char*) {
    return call == platform::FileCall::probe ? EROFS : 0;
}

TEST(RecoveryFolder, AnUnwritableFolderIsToldAndTheRecoveryGoesToThePerUserFolder) {
    ASSERT_NE(std::getenv("GLIMMORE_BIN"), nullptr);
    TestDir dir;
    const int status = run_main_forked(
        MAKE + "<wait 5000>" + word_typed("3"), {"--seed", "7", "--transcript", "t.txt"}, [&] {
            ::setenv("XDG_STATE_HOME", (dir.path / "state").c_str(), 1);
            platform::set_file_fault_hook(read_only);
        });
    EXPECT_EQ(status, 0);
    const std::string t = read_file("t.txt"), err = read_file("err.txt");
    // Said on the screen, naming the folder, and on standard error with the reason.
    EXPECT_NE(t.find(utf8(editor::UNWRITABLE_NOTICE)), std::string::npos) << t;
    EXPECT_NE(t.find("state/glimmore 에 남김"), std::string::npos) << t;
    EXPECT_NE(err.find("Read-only file system"), std::string::npos) << err;
    EXPECT_FALSE(std::filesystem::exists("GLIMMORE.REC"));
    std::vector<std::filesystem::path> kept;
    for (const auto& e : std::filesystem::directory_iterator(dir.path / "state/glimmore"))
        kept.push_back(e.path());
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].extension(), ".REC");
    EXPECT_EQ(first_command_word(read_file(kept[0].string())), "3");
    EXPECT_NE(err.find(kept[0].string()), std::string::npos) << err;
}

// With no home folder there is no per-user folder: the work stays in the
// working folder (never a shared one such as /tmp), and the user is told.
TEST(RecoveryFolder, WithNoHomeFolderTheRecoveryStaysInTheWorkingFolder) {
    TestDir dir;
    const int status = run_main_forked(MAKE + "<wait 5000>" + word_typed("3"),
                                       {"--seed", "7", "--transcript", "t.txt"}, [&] {
                                           ::unsetenv("HOME");
                                           ::unsetenv("XDG_STATE_HOME");
                                           platform::set_file_fault_hook(read_only);
                                       });
    EXPECT_EQ(status, 0);
    const std::string t = read_file("t.txt"), err = read_file("err.txt");
    EXPECT_NE(t.find(utf8(editor::UNWRITABLE_NOTICE)), std::string::npos) << t;
    EXPECT_NE(t.find(utf8(editor::NO_HOME_NOTICE)), std::string::npos) << t;
    EXPECT_NE(err.find("with no home folder"), std::string::npos) << err;
    EXPECT_EQ(first_command_word(read_file("GLIMMORE.REC")), "3");
}

// Sends SIGTERM to the program itself as the screenshot that marks the
// moment is written, as a desktop logging out would send it then.
int terminate_at_mark(platform::FileCall call, const char* target) {
    if (call == platform::FileCall::open && std::string_view(target).ends_with("mark.png"))
        ::kill(::getpid(), SIGTERM);
    return 0;
}

TEST(RecoveryOnSignal, ASignalInMakeModeEndsTheRunWithItsStatusAndKeepsTheWork) {
    TestDir dir;
    // The keys after the signal would save the work and leave (the menu's
    // next item from the command editor's, and its first choice): they must
    // not come.
    const int status =
        run_main_forked(MAKE + word_typed("1") + "<shot mark.png>" + "<Down><Enter><Enter>", {},
                        [] { platform::set_file_fault_hook(terminate_at_mark); });
    EXPECT_EQ(status, 128 + SIGTERM);
    EXPECT_TRUE(std::filesystem::exists("mark.png"));
    EXPECT_EQ(first_command_word(read_file("GLIMMORE.REC")), "1");
    EXPECT_EQ(first_command_word(read_file("glimmore.dat")), "");
}

#endif

} // namespace
