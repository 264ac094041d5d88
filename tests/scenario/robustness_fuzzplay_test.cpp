// Play mode against folders and files that are not what a game expects,
// each case reduced from a randomised run of the whole program.
#include <sys/stat.h>

#include <filesystem>

#include "play_game.h"

namespace {

using namespace play_scenario;

// A save game that cannot be written is not reported as saved; the folder
// in its place stays as it was.
TEST(RobustnessPlay, ASaveOntoAFolderIsNotReportedAsSaved) {
    ASSERT_NE(std::getenv("GLIMMORE_BIN"), nullptr);
    TestDir dir;
    GameFile g;
    build_world(g);
    g.write();
    std::filesystem::create_directory("DIR.SAV");
    const Played p = play(std::string(SAVE) + "<Del>DIR<Enter>y<Enter>" + SAVE + "<Del>OK<Enter>");
    EXPECT_EQ(p.run.status, 0) << p.run.err;
    EXPECT_NE(p.text.find("DIR.SAV 에 겹쳐 쓸까요?(Y/n)"), std::string::npos) << p.text;
    // Only the second save, which was written, says so.
    EXPECT_EQ(count_of(p.text, "현재 내용을 저장했슴.."), 1u) << p.text;
    EXPECT_TRUE(std::filesystem::is_directory("DIR.SAV"));
    EXPECT_EQ(std::filesystem::file_size("OK.SAV"), 3178u);
}

#ifndef _WIN32 // Windows has no FIFOs
// A FIFO in the place of the data file once blocked the open for reading
// until some other program wrote to it: play and make mode never started.
// It now counts as a file that cannot be read, so memory stays zero: play
// shows the default title, make mode asks for the password.
TEST(RobustnessPlay, AFifoNamedLikeTheDataFileDoesNotHangPlayOrMake) {
    ASSERT_NE(std::getenv("GLIMMORE_BIN"), nullptr);
    TestDir dir;
    ASSERT_EQ(::mkfifo(data::DATA_FILE_NAME, 0644), 0);
    const struct {
        const char* keys;
        const char* shown;
    } cases[] = {
        {"<Enter><wait 100>", "NIMBO"},
        {"<Down><Enter><wait 100>", "PASSWORD"},
    };
    for (const auto& c : cases) {
        const ProgramRun r = run_headless(c.keys, {"--seed", "1", "--transcript", "t.txt"});
        EXPECT_EQ(r.status, 0) << c.keys << "\n" << r.err;
        EXPECT_NE(read_file("t.txt").find(c.shown), std::string::npos) << c.keys;
    }
}
#endif

} // namespace
