// glimmore-tool walkthrough: the way it finds is played by the program to
// the ending; a clear behind an enemy's drop is fought for; a game with no
// way to the clear gets no walkthrough.
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "play_game.h"

namespace {

using namespace play_scenario;

// (1,1) 마을 -> (2,1) 곰의 굴, where a bear that stands still drops the key
// -> (3,1) 성문 (needs the key, blocks) -> (4,1) 보물방 (clears).
nlohmann::json bear_game() {
    return nlohmann::json::parse(R"({
      "format": "glimmore-game", "format_version": 1,
      "game": {"game_title": "X", "ending_lines": ["곰을 이기고 보물을 찾았다."]},
      "hero": {"name": "나", "strength": 12, "agility": 8, "defence": 6, "stamina_limit": 80,
               "money": 0, "start": [1, 1]},
      "map": ["....################"],
      "places": [
        {"column": 1, "row": 1, "name": "마을"},
        {"column": 2, "row": 1, "name": "곰의 굴"},
        {"column": 3, "row": 1, "name": "성문", "need_items": [55], "blocks_passage": 1},
        {"column": 4, "row": 1, "name": "보물방", "clears_game": 1}
      ],
      "items": [{"number": 55, "name": "열쇠"}],
      "enemies": [{"kind": 0, "name": "곰", "strength": 4, "agility": 4, "defence": 1,
                   "stamina": 12, "count": 1, "drop_item": 55}],
      "enemy_placements": [{"index": 0, "kind": 0, "column": 2, "row": 1}]
    })");
}

void import(const nlohmann::json& game) {
    std::ofstream("game.json") << game.dump();
    ASSERT_EQ(run_tool({"import", "game.json", "-o", "game.dat"}).status, 0);
}

TEST(Walkthrough, TheSampleGameIsPlayedToItsEnding) {
    ASSERT_NE(std::getenv("GLIMMORE_BIN"), nullptr);
    TestDir dir;
    const ProgramRun r = run_tool({"walkthrough", GLIMMORE_SAMPLE_DAT, "-o", "walk.keys"});
    ASSERT_EQ(r.status, 0) << r.err;
    const size_t seed_at = r.err.find("--seed ");
    ASSERT_NE(seed_at, std::string::npos) << r.err;
    const std::string seed = r.err.substr(seed_at + 7, r.err.find(':', seed_at) - seed_at - 7);

    // Played again here, apart from the tool's own proof.
    std::ofstream(data::DATA_FILE_NAME, std::ios::binary) << read_file(GLIMMORE_SAMPLE_DAT);
    const ProgramRun played = run_glimmore({"--headless", "--keys", "walk.keys", "--dir", ".",
                                            "--seed", seed, "--transcript", "transcript.txt"});
    ASSERT_EQ(played.status, 0) << played.err;
    const std::string transcript = read_file("transcript.txt");
    const auto game = nlohmann::json::parse(
        read_file(std::string(GLIMMORE_SOURCE_DIR) + "/games/sample/game.json"));
    size_t at = 0;
    for (const auto& line : game["game"]["ending_lines"]) {
        const std::string text = line.get<std::string>();
        if (text.empty() || text[0] == ' ') continue;
        at = transcript.find(text, at);
        ASSERT_NE(at, std::string::npos) << "the ending line " << text << "\n" << transcript;
    }
}

TEST(Walkthrough, FightsForAnItemOnlyAnEnemyDrops) {
    ASSERT_NE(std::getenv("GLIMMORE_BIN"), nullptr);
    TestDir dir;
    import(bear_game());
    const ProgramRun r = run_tool({"walkthrough", "game.dat", "-o", "walk.keys"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.err.find("fight: 곰 at (2,1), won "), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("the ending was reached"), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find("around the enemies that pick fights"), std::string::npos)
        << "no enemy here picks fights: " << r.err;
    const std::string keys = read_file("walk.keys");
    // East to the bear, the fight command and its name, keys the prompt
    // ignores for the exchanges, then east twice.
    EXPECT_EQ(
        keys.rfind("<Enter><wait 4000>ehd<Enter>\nwjsxn<Enter>rha<Enter><Enter><Backspace>", 0), 0u)
        << keys;
    EXPECT_EQ(count_of(keys, "ehd<Enter>\n"), 3u) << keys;

    // However soon the fight ends, no key meant for it reaches the prompt as
    // a command (an unknown one prints the help).
    const size_t seed_at = r.err.find("--seed ");
    ASSERT_NE(seed_at, std::string::npos) << r.err;
    const std::string seed = r.err.substr(seed_at + 7, r.err.find(':', seed_at) - seed_at - 7);
    std::filesystem::copy_file("game.dat", data::DATA_FILE_NAME);
    const ProgramRun played = run_glimmore({"--headless", "--keys", "walk.keys", "--dir", ".",
                                            "--seed", seed, "--transcript", "transcript.txt"});
    ASSERT_EQ(played.status, 0) << played.err;
    const std::string transcript = read_file("transcript.txt");
    EXPECT_NE(transcript.find("곰을 이기고 보물을 찾았다."), std::string::npos) << transcript;
    EXPECT_EQ(count_of(transcript, "방향이동"), 0u) << transcript;
}

TEST(Walkthrough, SaysItWentAroundOnlyEnemiesThatPickFights) {
    ASSERT_NE(std::getenv("GLIMMORE_BIN"), nullptr);
    TestDir dir;
    nlohmann::json game = bear_game();
    // A wolf that picks fights on a side cell, below the village.
    game["map"] = {"....################", ".###################"};
    game["enemies"].push_back({{"kind", 1},
                               {"name", "늑대"},
                               {"strength", 30},
                               {"agility", 30},
                               {"defence", 30},
                               {"stamina", 99},
                               {"count", 1},
                               {"picks_fights", 1}});
    game["enemy_placements"].push_back({{"index", 1}, {"kind", 1}, {"column", 1}, {"row", 2}});
    import(game);
    const ProgramRun r = run_tool({"walkthrough", "game.dat", "-o", "walk.keys"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.err.find(", around the enemies that pick fights"), std::string::npos) << r.err;
}

TEST(Walkthrough, NoWayToTheClearIsReportedAndNothingWritten) {
    ASSERT_NE(std::getenv("GLIMMORE_BIN"), nullptr);
    TestDir dir;
    nlohmann::json game = bear_game();
    game["enemies"][0]["drop_item"] = 0; // the key is nowhere
    import(game);
    const ProgramRun r = run_tool({"walkthrough", "game.dat", "-o", "walk.keys"});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("no way to the clear"), std::string::npos) << r.err;
    EXPECT_FALSE(std::filesystem::exists("walk.keys"));
}

} // namespace
