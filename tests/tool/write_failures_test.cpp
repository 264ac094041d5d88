// Every file glimmore-tool writes, with each call of the write failing in
// turn (a full disk, a read-only file system, a failing device): the file
// that was there keeps every byte, no temporary file stays behind, and the
// tool says so on standard error and ends with a failure status.
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "support/test_dir.h"
#include "support/write_faults.h"
#include "tool_fixture.h"

namespace {

using namespace write_faults;
using tool_test::run_tool;

constexpr const char* PREVIOUS = "the file as it was before this run";

struct Write {
    const char* name;
    const char* file; // the file written
    std::vector<std::string> args;
};

const Write WRITES[] = {
    {"Export", "out.json", {"export", "in.dat", "-o", "out.json"}},
    {"Import", "glimmore.dat", {"import", "in.json", "-o", "glimmore.dat"}},
    {"SaveExport", "out.json", {"save", "in.sav", "-o", "out.json"}},
    {"SaveImport", "HERO.SAV", {"save", "--import", "save.json", "-o", "HERO.SAV"}},
    {"PicturesExport", "pics/picture_00.png", {"pictures", "in.dat", "pics"}},
    {"PicturesImport", "glimmore.dat", {"pictures", "--import", "pics", "glimmore.dat"}},
    {"MapPoster", "map.png", {"map", "in.dat", "map.png"}},
};

// The tool's inputs (made by the tool itself where it reads its own
// output), and the file it is to replace.
void prepare(const Write& w, const TestDir& dir) {
    const auto& image = tool::default_game_image();
    dir.write("in.dat", std::string(reinterpret_cast<const char*>(&image), sizeof image));
    dir.write("in.json", tool::dump_json(tool::export_game(image)));
    dir.write("in.sav", std::string(3178, '\1'));
    ASSERT_EQ(run_tool({"save", "in.sav", "-o", "save.json"}).status, 0);
    ASSERT_EQ(run_tool({"pictures", "in.dat", "pics"}).status, 0);
    dir.write(w.file, PREVIOUS);
}

TEST(ToolWriteFailuresControl, EveryWriteReplacesItsFileWhenNothingFails) {
    for (const Write& w : WRITES) {
        TestDir dir;
        prepare(w, dir);
        const auto r = run_tool(w.args);
        EXPECT_EQ(r.status, 0) << w.name << "\n" << r.err;
        EXPECT_GT(dir.read(w.file).size(), 100u) << w.name;
    }
}

class ToolWriteFailures : public ::testing::TestWithParam<std::tuple<int, int>> {};

TEST_P(ToolWriteFailures, KeepThePreviousFileLeaveNoTemporaryAndSaySo) {
    const Write& w = WRITES[std::get<0>(GetParam())];
    TestDir dir;
    prepare(w, dir);
    const auto before = files_here();
    const Fault f = FAULTS[std::get<1>(GetParam())];
    arm(f, std::filesystem::path(w.file).filename().string());
    const auto r = run_tool(w.args);
    platform::set_file_fault_hook(nullptr);
    EXPECT_TRUE(g_fired);
    EXPECT_NE(r.status, 0);
    // The file and the reason of the call that failed, not of the clean-up after it.
    // The file as the tool names it: with the system's own separator.
    const std::string named = std::filesystem::path(w.file).make_preferred().string();
    EXPECT_NE(r.err.find("cannot write " + named + ": " + std::strerror(f.error)),
              std::string::npos)
        << r.err;
    EXPECT_EQ(dir.read(w.file), PREVIOUS);
    EXPECT_EQ(files_here(), before);
}

std::string case_name(const ::testing::TestParamInfo<std::tuple<int, int>>& param) {
    return std::string(WRITES[std::get<0>(param.param)].name) + "_" +
           fault_name(FAULTS[std::get<1>(param.param)]);
}

INSTANTIATE_TEST_SUITE_P(
    EveryWriteEveryCall, ToolWriteFailures,
    ::testing::Combine(::testing::Range(0, static_cast<int>(std::size(WRITES))),
                       ::testing::Range(0, static_cast<int>(std::size(FAULTS)))),
    case_name);

} // namespace
