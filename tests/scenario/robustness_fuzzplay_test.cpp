// Play mode against folders and files that are not what a game expects,
// each case reduced from a randomised run of the whole program.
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

} // namespace
