// The reset every test and fuzz target starts from (made from src/LAYERS)
// puts the whole program back as at load: a run after it shows what a
// fresh process shows. A global the reset misses shows here as soon as a
// later run depends on it: the save name the walkthrough leaves behind, the
// editor menu's cursor, what an editor screen was showing.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "data/data_file.h"
#include "reset_chain.h"
#include "run_program.h"
#include "shell/program.h"
#include "support/png.h"
#include "support/test_dir.h"

namespace {

namespace fs = std::filesystem;

// What a run leaves: the text it showed, its last screen and its save.
struct Outcome {
    std::string transcript, save;
    // The screen's colour numbers: the program under test may be another
    // build (the web one under node), whose PNG holds the same pixels
    // compressed otherwise.
    std::vector<uint8_t> screen;
};

// The sample walkthrough (fights, shops, a save and a restore, the ending),
// and a visit to each editor screen with a few keys pressed there.
std::vector<std::string> key_scripts() {
    std::vector<std::string> scripts = {test_support::read_file(std::string(GLIMMORE_SOURCE_DIR) +
                                                                "/games/sample/walkthrough.keys")};
    for (int entry : {0, 1, 2, 3, 5, 6, 7, 8, 9}) {
        std::string keys = "<Down><Enter><wait 200>";
        for (int i = 0; i < entry; ++i) keys += "<Down>";
        scripts.push_back(keys + "<Enter><wait 500><Down><Down><Right>ab<Enter><wait 200>");
    }
    return scripts;
}

// The arguments of a run in `folder`, the sample game and the key script there.
std::vector<std::string> prepare(const fs::path& folder, const std::string& keys) {
    fs::create_directories(folder);
    fs::copy_file(GLIMMORE_SAMPLE_DAT, folder / data::DATA_FILE_NAME);
    std::ofstream(folder / "tour.keys", std::ios::binary) << keys;
    return {"--headless",
            "--keys",
            (folder / "tour.keys").string(),
            "--dir",
            folder.string(),
            "--seed",
            "7",
            "--transcript",
            (folder / "transcript.txt").string(),
            "--screenshot",
            (folder / "end.png").string()};
}

Outcome outcome(const fs::path& folder) {
    return {test_support::read_file(folder / "transcript.txt"),
            test_support::read_file(folder / "HERO.SAV"),
            test_support::read_shot((folder / "end.png").string()).pixels};
}

// In this process, from whatever state it is in.
Outcome run_here(const fs::path& folder, const std::string& keys) {
    std::vector<std::string> words = prepare(folder, keys);
    words.insert(words.begin(), "glimmore");
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    const fs::path before = fs::current_path();
    EXPECT_EQ(shell::program_main(static_cast<int>(words.size()), argv.data()), 0);
    fs::current_path(before);
    return outcome(folder);
}

// Equal, or where the two part.
::testing::AssertionResult same(const std::string& got, const std::string& fresh) {
    if (got == fresh) return ::testing::AssertionSuccess();
    size_t at = 0;
    while (at < got.size() && at < fresh.size() && got[at] == fresh[at]) ++at;
    const size_t from = at < 200 ? 0 : at - 200;
    return ::testing::AssertionFailure()
           << "they part at byte " << at << "\n  here:  " << got.substr(from, 400)
           << "\n  fresh: " << fresh.substr(from, 400);
}

TEST(ResetState, ARunAfterTheResetShowsWhatAFreshProcessShows) {
    ASSERT_NE(std::getenv("GLIMMORE_BIN"), nullptr);
    TestDir dir;
    const std::vector<std::string> scripts = key_scripts();
    std::vector<Outcome> fresh;
    for (size_t i = 0; i < scripts.size(); ++i) {
        const fs::path folder = dir.path / ("fresh" + std::to_string(i));
        const ProgramRun r = run_glimmore(prepare(folder, scripts[i]));
        ASSERT_EQ(r.status, 0) << r.err;
        fresh.push_back(outcome(folder));
    }
    ASSERT_FALSE(fresh[0].save.empty()); // the walkthrough saved
    // Every script after every other, each time after the reset, in this
    // one process.
    for (int round = 1; round <= 2; ++round)
        for (size_t i = 0; i < scripts.size(); ++i) {
            test_support::reset_through_shell();
            const std::string run = std::to_string(round) + "." + std::to_string(i);
            const Outcome here = run_here(dir.path / run, scripts[i]);
            EXPECT_TRUE(same(here.transcript, fresh[i].transcript)) << "run " << run;
            EXPECT_TRUE(here.screen == fresh[i].screen) << "run " << run << ": the screens differ";
            EXPECT_TRUE(here.save == fresh[i].save) << "run " << run << ": the saves differ";
        }
}

} // namespace
