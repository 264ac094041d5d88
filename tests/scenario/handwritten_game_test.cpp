// A game written by hand as JSON (tests/scenario/games/lost_key.json),
// made into a data file by glimmore-tool and played headless to its ending.
#include <filesystem>

#include "play_game.h"

namespace {

using namespace play_scenario;

TEST(HandwrittenGame, ImportedAndPlayedToTheEnding) {
    ASSERT_NE(std::getenv("GLIMMORE_BIN"), nullptr);
    TestDir dir;
    const ProgramRun imported =
        run_tool({"import", GLIMMORE_SOURCE_DIR "/tests/scenario/games/lost_key.json", "-o",
                  data::DATA_FILE_NAME});
    ASSERT_EQ(imported.status, 0) << imported.err;
    EXPECT_EQ(imported.err, "") << "a hand-written game within the editor's ranges";

    // Past the title screen; east to the spring (the key), through the gate
    // that needs it (a teleport to the tower), east twice to the treasure.
    const Played p = play("<wait 4000><Enter><wait 500>" + std::string(EAST) + EAST + EAST + EAST +
                          "<wait 500><Enter><wait 3000><Enter>");
    EXPECT_EQ(p.run.status, 0) << p.run.err;
    EXPECT_NE(p.text.find("탑의 보물방으로 간다."), std::string::npos) << "the title story";
    EXPECT_EQ(places_shown(p.text),
              (std::vector<std::string>{"샘터", "성문", "탑", "복도", "보물방"}))
        << p.text;
    EXPECT_NE(p.text.find("성문 열쇠를 주웠다!"), std::string::npos);
    const size_t won = p.text.find("보물 상자를 열었다!");
    ASSERT_NE(won, std::string::npos) << p.text;
    EXPECT_NE(p.text.find("나그네의 여행은 여기서 끝난다.", won), std::string::npos)
        << "the ending screen";
}

} // namespace

namespace {

// The world the play scenarios build, through the tool's JSON and back.
TEST(HandwrittenGame, ScenarioWorldThroughJsonIsByteIdentical) {
    ASSERT_NE(std::getenv("GLIMMORE_BIN"), nullptr);
    TestDir dir;
    GameFile g;
    build_world(g);
    ASSERT_EQ(run_tool({"export", data::DATA_FILE_NAME, "-o", "world.json"}).status, 0);
    ASSERT_EQ(run_tool({"import", "world.json", "-o", "back.dat"}).status, 0);
    EXPECT_EQ(read_file("back.dat"), read_file(data::DATA_FILE_NAME));
    const std::string json = read_file("world.json");
    EXPECT_NE(json.find("\"name\": \"왕좌\""), std::string::npos) << json;
    EXPECT_EQ(json.find("\"raw\""), std::string::npos) << "every byte in a named field";
}

} // namespace
