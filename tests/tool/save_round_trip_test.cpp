// A save game as JSON and back: byte for byte for any file, readable fields
// for a real one.
#include <cstring>
#include <fstream>
#include <random>

#include "data/globals.h"
#include "data/play_state.h"
#include "data/save_game_file.h"
#include "support/test_dir.h"
#include "tool/save_json.h"
#include "tool/tool_files.h"
#include "tool_fixture.h"

using namespace tool_test;

namespace {

// The state is printed as text and parsed again, not handed over as a JSON value, so a loss in the
// printer or parser shows up as well as one in export or import. Import warnings are gathered but
// dropped: callers judge by the bytes alone.
Bytes through_json(const Bytes& state, std::string* text = nullptr) {
    const std::string printed = tool::dump_json(tool::export_save(state));
    if (text) *text = printed;
    Bytes back;
    tool::Warnings warnings;
    tool::import_save(tool::parse_json(printed), back, warnings);
    return back;
}

// A game in progress as play mode keeps it.
Bytes game_in_progress() {
    data::PlayState s{};
    // Every slot gets the same unset values, then two are overwritten. Slot 0 stands at stored
    // column 3, row 0; slot 1 keeps -1 for both and has 0 in its fourth field, which the JSON
    // shows as "alive": 0 without a position.
    for (auto& e : s.enemies) e = {-1, -1, -1, 1, 0};
    s.enemies[0] = {0, 3, 0, 1, 0};
    s.enemies[1] = {0, -1, -1, 0, 0};
    s.strength = 12;
    s.money = 345;
    s.stamina_limit = 40;
    s.stamina = 31;
    s.satiety = 77;
    s.column = 4;
    s.row = 2;
    // Must agree with column and row above, 4 + 20 * 2 = 44: whoever changes one of them changes
    // this too.
    s.place = 4 + 20 * 2;
    s.item_count[10] = 2;
    s.item_count[20] = 1;
    s.equipped[20] = 1;
    s.switches[3] = 1;
    s.switches[7] = 1;
    s.event_done[21] = 1;
    const auto* p = reinterpret_cast<const uint8_t*>(&s);
    return Bytes(p, p + sizeof s);
}

TEST(SaveRoundTrip, GameInProgressReadsAsFields) {
    const Bytes state = game_in_progress();
    std::string text;
    EXPECT_EQ(through_json(state, &text), state);
    // Positions are stored from 0 and printed from 1: column 4 reads as 5, and enemy 0 at (3, 0)
    // as column 4, row 1. Switches and items keep their array indexes, while event 21 becomes the
    // pair [2, 2].
    for (const char* expected :
         {"\"column\": 5", "\"row\": 3", "\"satiety\": 77", "\"switches_on\": [3, 7]",
          "\"events_done\": [[2, 2]]", "{\"item\": 20, \"count\": 1, \"equipped\": 1}",
          "{\"index\": 0, \"kind\": 0, \"column\": 4, \"row\": 1}",
          "{\"index\": 1, \"kind\": 0, \"alive\": 0}"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
    EXPECT_EQ(text.find("\"place\""), std::string::npos) << "the place follows from column, row";
    EXPECT_EQ(text.find("\"raw\""), std::string::npos);
}

// 1000 saves in shards, so that ctest runs them side by side.
class AnySaveBytes : public testing::TestWithParam<int> {};

TEST_P(AnySaveBytes, RoundTrip) {
    // The seeds, 12 to 21 over the ten shards, are fixed, so a failure repeats. One generator
    // serves the whole loop: save k depends on the draws made for the saves before it.
    std::mt19937 gen(static_cast<uint32_t>(12 + GetParam()));
    for (int k = 0; k < 100; ++k) {
        Bytes state(data::PLAY_STATE_SIZE);
        if (k % 2 == 0) {
            for (auto& b : state) b = static_cast<uint8_t>(gen());
        } else {
            state = game_in_progress();
            for (int n = 0; n < 30; ++n) state[gen() % state.size()] = static_cast<uint8_t>(gen());
        }
        ASSERT_EQ(through_json(state), state) << "save " << k;
    }
}

INSTANTIATE_TEST_SUITE_P(Shards, AnySaveBytes, testing::Range(0, 10));

TEST(SaveRoundTrip, ShortAndLongFilesReadAsTheProgramReadsThem) {
    TestDir dir;
    const Bytes state = game_in_progress();
    for (const size_t size : {size_t{0}, size_t{100}, size_t{3177}, size_t{3179}, size_t{5000}}) {
        // Copying the smaller length avoids reading past the state. For longer sizes the resize
        // appends 0x11 bytes, which would show up in the comparison if the tail reached the
        // result.
        std::string file(reinterpret_cast<const char*>(state.data()), std::min(size, state.size()));
        file.resize(size, '\x11');
        dir.write("GAME.SAV", file);
        // The global outlives each pass. Clearing it makes the bytes a short file doesn't supply
        // zero, not leftovers of the previous size.
        std::memset(&data::play_state, 0, sizeof data::play_state);
        ASSERT_TRUE(data::read_play_state_file("GAME.SAV"));
        const auto* p = reinterpret_cast<const uint8_t*>(&data::play_state);
        Bytes read;
        testing::internal::CaptureStderr();
        ASSERT_TRUE(tool::load_save_file("GAME.SAV", read));
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(read, Bytes(p, p + sizeof data::play_state)) << size;
        EXPECT_EQ(through_json(read), read);
    }
}

TEST(SaveRoundTrip, CommandWritesTheSameFileBack) {
    TestDir dir;
    const Bytes state = game_in_progress();
    dir.write("A.SAV", std::string(state.begin(), state.end()));
    EXPECT_EQ(run_tool({"save", "A.SAV", "-o", "a.json"}).status, 0);
    EXPECT_EQ(run_tool({"save", "--import", "a.json", "-o", "B.SAV"}).status, 0);
    EXPECT_EQ(dir.read("B.SAV"), dir.read("A.SAV"));
    // 1e400 is well-formed JSON but exceeds the largest double, about 1.8e308, so it needs a
    // message of its own.
    const struct {
        const char* json;
        const char* message;
    } mistakes[] = {
        {R"({"hero": {"satiety": "full"}})", "error: hero.satiety: expected a whole number"},
        {R"({"hero": {"satiety": 1e400}})", "error: hero.satiety: is a number too large"},
    };
    for (const auto& m : mistakes) {
        dir.write("bad.json", m.json);
        const ToolRun r = run_tool({"save", "--import", "bad.json", "-o", "C.SAV"});
        EXPECT_EQ(r.status, tool::EXIT_ERROR);
        EXPECT_NE(r.err.find(std::string("bad.json: ") + m.message), std::string::npos) << r.err;
        EXPECT_FALSE(std::filesystem::exists("C.SAV"));
    }
}

} // namespace

namespace {

// The save game example of docs/json-format.md is the game in progress above.
TEST(SaveRoundTrip, DocumentedExample) {
    std::ifstream in(GLIMMORE_SOURCE_DIR "/docs/json-format.md");
    const std::string doc((std::istreambuf_iterator<char>(in)), {});
    const auto section = doc.find("## Save games");
    // Adding 4 skips three backquotes and the newline. Only a bare fence matches, so the example
    // must open without a language name.
    const auto begin = doc.find("```\n", section) + 4, end = doc.find("```\n", begin);
    Bytes state;
    tool::Warnings warnings;
    tool::import_save(tool::parse_json(doc.substr(begin, end - begin)), state, warnings);
    EXPECT_TRUE(warnings.empty());
    Bytes expected = game_in_progress();
    EXPECT_EQ(state, expected);
}

} // namespace
