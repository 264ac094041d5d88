// The sample game of games/sample: played from its start to its ending by
// the walkthrough kept beside it, every event of it reached on the way, and
// every editor screen opened on it.
#include <cstdlib>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "play_game.h"
#include "support/env_guard.h"

namespace {

using namespace play_scenario;

std::string source(const std::string& name) {
    return std::string(GLIMMORE_SOURCE_DIR) + "/games/sample/" + name;
}

std::string downs(int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += "<Down>";
    return out;
}

class SampleGame : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_NE(std::getenv("GLIMMORE_BIN"), nullptr);
        game = read_file(GLIMMORE_SAMPLE_DAT);
        ASSERT_EQ(game.size(), 192000u);
        dir.write(data::DATA_FILE_NAME, game);
    }
    // The walkthrough with its fixed seed, so every fight comes out the same.
    Played walk() {
        Played p;
        p.run = run_glimmore({"--headless", "--keys", source("walkthrough.keys"), "--dir", ".",
                              "--seed", "7", "--transcript", "transcript.txt"});
        p.transcript = read_file("transcript.txt");
        p.text = story(p.transcript);
        return p;
    }
    std::string game;
    TestDir dir;
};

TEST_F(SampleGame, TheWalkthroughFightsShopsTrainsSavesRestoresAndWins) {
    const Played p = walk();
    ASSERT_EQ(p.run.status, 0) << p.run.err;
    const std::string& t = p.text;
    // Each step in the order the walkthrough takes it.
    const char* steps[] = {
        "[ 마을 광장 ] 입니다.",
        "들쥐 이(가) 체온이 낮아지며",        // a fight the player starts
        "현재 내용을 저장했슴..",             // saved,
        "저장되었던 내용을 읽어왔슴..",       // restored
        "[ 물레방앗간 ] 입니다.",             // where it was saved
        "감사합니다. 또 이용해 주십시요.",    // the inn's shop
        "어서오십시요.  수련소입니다.",       // the training hall
        "새로 고친 다리가 삐걱거린다.",       // the bridge mended by talk
        "산적 이(가) 체온이 낮아지며",        // a fight the bandit picks
        "산적이 숨겨 둔 보따리를 찾았다.",    // the switch his defeat turns on
        "도깨비 대장 이(가) 체온이 낮아지며", // the orb he drops
        "돌문에 손을 대자 몸이 붕 떠오른다!",
        "[ 마을 광장 ] 입니다.", // the teleport
        "달빛 구슬을 우물 속에 살며시 넣었다.",
        "달빛 구슬이 우물 속에서 다시 빛난다.", // the ending screen
        "- 끝 -",
        "게임 실행하기", // back at the main menu
    };
    size_t at = 0;
    for (const char* step : steps) {
        const size_t found = t.find(step, at);
        ASSERT_NE(found, std::string::npos) << "not after the previous step: " << step << "\n" << t;
        at = found + 1;
    }
    EXPECT_EQ(t.find("게임이 종료되었습니다."), std::string::npos); // won, not lost
    EXPECT_EQ(dir.read("HERO.SAV").size(), 3178u);
    EXPECT_EQ(read_file(data::DATA_FILE_NAME), game); // play never writes the game
}

TEST_F(SampleGame, EveryEventOfTheGameRunsInTheWalkthrough) {
    // Every event of the sample game says something, so the transcript shows
    // that it ran; an event without words could not be seen here.
    const auto json = nlohmann::json::parse(read_file(source("game.json")));
    const Played p = walk();
    ASSERT_EQ(p.run.status, 0) << p.run.err;
    int events = 0;
    for (const auto& place : json.at("places")) {
        const std::string name = place.value("name", "");
        bool has_event = false;
        for (const auto& [member, value] : place.items())
            if (member != "column" && member != "row" && member != "name") has_event = true;
        if (!has_event) continue;
        ++events;
        ASSERT_TRUE(place.contains("talk")) << name << ": an event with no words";
        const std::string first = place.at("talk").at(0);
        EXPECT_NE(p.text.find(first), std::string::npos) << name << ": its event never ran";
    }
    EXPECT_GE(events, 20);
}

TEST_F(SampleGame, EveryEditorScreenOpensOnIt) {
    // Editor menu entry, and what the screen shows of the sample game.
    struct Case {
        int entry;
        const char* shows;
    };
    const Case cases[] = {
        {0, "목수 영감   6:15"},          // map: the enemies and where they stand
        {1, "청심환,  가격:       25"},   // items
        {2, "목수 영감, 힘:         30"}, // enemies
        {3, "장소이름-->"},               // map events
        {5, "이름: 나그네"},              // hero and settings
        {6, "제목: 잃어버린 달빛"},       // title and ending
        {7, "참선:        0         0         0        20        20"}, // training
        {8, "아이템편집기"},                                           // item pictures
        {9, "동쪽으로 이동:"},                                         // command words
    };
    for (const Case& c : cases) {
        TestDir here;
        here.write(data::DATA_FILE_NAME, game);
        const ProgramRun r =
            run_headless("<Down><Enter><wait 200>" + downs(c.entry) + "<Enter><wait 500>",
                         {"--transcript", "transcript.txt", "--screenshot", "shot.png"});
        EXPECT_EQ(r.status, 0) << c.entry << "\n" << r.err;
        EXPECT_NE(read_file("transcript.txt").find(c.shows), std::string::npos) << c.entry;
        if (c.entry == 8) {
            // The picture strip holds the game's pictures: the golden pill
            // and the straw sandals among them.
            const Shot shot = read_shot("shot.png");
            int yellow = 0;
            for (int y = 300; y < 395; ++y)
                for (int x = 0; x < 640; ++x) yellow += shot.at(x, y) == 14;
            EXPECT_GT(yellow, 100);
        }
        EXPECT_EQ(read_file(data::DATA_FILE_NAME), game) << c.entry; // nothing written
    }
}

// --sample plays in the per-user folder (or --dir), copied there the first
// time only; the folder is named on standard output.
TEST_F(SampleGame, TheSampleOptionCopiesTheGameIntoThePerUserFolderOnce) {
    const std::string home = (dir.path / "home").string();
    const std::string data_home = (dir.path / "data").string();
    struct Case {
        const char* what;
        const char* xdg_data_home; // nullptr: not set
        std::vector<std::string> dir_option;
        std::string folder;
    };
#ifdef _WIN32
    // %APPDATA%, else the system's own folder (not this test's to fill).
    const char* const variable = "APPDATA";
    const Case cases[] = {
        {"APPDATA", data_home.c_str(), {}, data_home + "\\glimmore\\sample"},
        {"--dir", nullptr, {"--dir", "one"}, (dir.path / "one").string()},
    };
#else
    const char* const variable = "XDG_DATA_HOME";
    const Case cases[] = {
        {"XDG_DATA_HOME", data_home.c_str(), {}, data_home + "/glimmore/sample"},
        {"no XDG_DATA_HOME", nullptr, {}, home + "/.local/share/glimmore/sample"},
        {"a relative XDG_DATA_HOME is ignored", "data", {}, home + "/.local/share/glimmore/sample"},
        {"--dir", nullptr, {"--dir", "one"}, (dir.path / "one").string()},
    };
#endif
    std::ofstream("look.keys") << "<Enter><Space><wait 200>";
    EnvGuard env;
    for (const Case& c : cases) {
        std::filesystem::remove_all(home);
        std::filesystem::remove_all(data_home);
        env.set("HOME", home);
        if (c.xdg_data_home)
            env.set(variable, c.xdg_data_home);
        else
            env.unset(variable);
        std::vector<std::string> args = {"--headless", "--keys", "look.keys", "--sample"};
        args.insert(args.end(), c.dir_option.begin(), c.dir_option.end());
        ProgramRun r = run_glimmore(args);
        EXPECT_EQ(r.status, 0) << c.what << "\n" << r.err;
        EXPECT_EQ(r.out, "glimmore: game folder " + c.folder + "\n") << c.what;
        const std::string copy = c.folder + "/" + data::DATA_FILE_NAME;
        EXPECT_EQ(read_file(copy), game) << c.what;
        // The player's own game there is kept, never overwritten.
        std::ofstream(copy, std::ios::binary | std::ios::trunc) << "mine";
        r = run_glimmore(args);
        EXPECT_EQ(r.status, 0) << c.what << "\n" << r.err;
        EXPECT_EQ(read_file(copy), "mine") << c.what;
    }
}

} // namespace
