// Every file the program writes, with each call of the write failing in
// turn as a full disk, a read-only file system or a failing device makes it
// fail: the file that was there keeps every byte, no temporary file stays
// behind, the user is told, and the program goes on.
//
// The program runs in a forked child (as a headless run, with the failure
// set through the file layer's test seam) so each case starts fresh.

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <set>

#include "common/johab.h"
#include "editor/file_notice.h"
#include "play/save_games.h"
#include "play_game.h"
#include "support/write_faults.h"

namespace {

using namespace play_scenario;
using namespace write_faults;

std::string utf8(const char* johab) {
    return common::johab_to_utf8(johab, std::strlen(johab));
}

struct Outcome {
    int status = -1;
    std::string transcript, err;
};

// The program on `keys` in the current folder, in a child.
Outcome run_program(const std::string& keys, const std::string& target, Fault fault) {
    Outcome o;
    o.status = run_main_forked(keys, {"--seed", "7", "--transcript", "t.txt"},
                               [&] { arm(fault, target); });
    o.transcript = read_file("t.txt");
    o.err = read_file("err.txt");
    std::remove("t.txt");
    std::remove("err.txt");
    return o;
}

// One write of the program: how to make it, and how the user hears of a failure.
struct Write {
    const char* name;
    const char* file; // the file written
    bool previous;    // a file of that name stands there before (else none)
    void (*set_up)(); // the folder before the run
    std::string keys; // reach the write, then end the run
    bool (*told)(const Outcome&);
};

void default_game() {
    GameFile g;
    g.write();
}
void longer_data_file() {
    default_game();
    // A longer file is read up to its size: a save shortens it, so the
    // control run shows that the save happened.
    std::ofstream("glimmore.dat", std::ios::binary | std::ios::app) << "0123456789";
}
void world_game() {
    GameFile g;
    build_world(g);
}
bool on_screen(const Outcome& o, const char* johab) {
    return o.transcript.find(utf8(johab)) != std::string::npos;
}

const Write WRITES[] = {
    {"DataFileSave", "glimmore.dat", true, longer_data_file,
     "<Down><Enter>" + repeat("<Down>", 10) + "<Enter><wait 3000>",
     [](const Outcome& o) { return on_screen(o, editor::SAVE_FAILED_NOTICE); }},
    // Leaving the item picture editor writes its pictures into the file.
    {"PicturesSave", "glimmore.dat", true, longer_data_file,
     "<Down><Enter>" + repeat("<Down>", 8) + "<Enter><F10><wait 3000>",
     [](const Outcome& o) { return on_screen(o, editor::SAVE_FAILED_NOTICE); }},
    {"Backup", "glimmore.bak", true, default_game, "<Down><Enter><wait 3000>",
     [](const Outcome& o) { return on_screen(o, editor::BACKUP_FAILED_NOTICE); }},
    // The run ends in the middle of the hero form, as a closed window does;
    // a recovery file already there would be kept and another name taken.
    {"RecoveryFile", "GLIMMORE.REC", false, default_game,
     "<Down><Enter>" + repeat("<Down>", 5) + "<Enter><Enter>777<Enter>",
     [](const Outcome& o) { return o.err.find("could not be kept") != std::string::npos; }},
    {"SaveGame", "HERO.SAV", true, world_game,
     std::string("<Enter>") + SAVE + "<Del>HERO<Enter>y<Enter><wait 500>",
     [](const Outcome& o) { return on_screen(o, play::SAVE_FAILED_MESSAGE); }},
    {"Screenshot", "S.PNG", true, default_game, "<shot S.PNG><wait 100>",
     [](const Outcome& o) { return o.err.find("cannot write screenshot") != std::string::npos; }},
};

constexpr const char* PREVIOUS = "the file as it was before this run";

void prepare(const Write& w, const TestDir& dir) {
    w.set_up();
    if (w.previous) dir.write(w.file, PREVIOUS);
}

class WriteFailures : public ::testing::TestWithParam<std::tuple<int, int>> {};

// Without a failure each write happens: the file is replaced, nobody is told.
TEST(WriteFailuresControl, EveryWriteReplacesItsFileWhenNothingFails) {
    for (const Write& w : WRITES) {
        TestDir dir;
        prepare(w, dir);
        const Outcome o = run_program(w.keys, w.file, Fault{});
        EXPECT_EQ(o.status, 0) << w.name << "\n" << o.err;
        EXPECT_NE(dir.read(w.file), PREVIOUS) << w.name;
        EXPECT_GT(dir.read(w.file).size(), 100u) << w.name;
        EXPECT_FALSE(w.told(o)) << w.name << "\n" << o.err;
    }
}

TEST_P(WriteFailures, KeepThePreviousFileLeaveNoTemporaryAndTellTheUser) {
    const Write& w = WRITES[std::get<0>(GetParam())];
    const Fault f = FAULTS[std::get<1>(GetParam())];
    // The files a run without failure leaves, as the ones allowed here.
    std::set<std::string> allowed;
    {
        TestDir dir;
        prepare(w, dir);
        run_program(w.keys, w.file, Fault{});
        allowed = files_here();
    }
    TestDir dir;
    prepare(w, dir);
    const Outcome o = run_program(w.keys, w.file, f);
    EXPECT_EQ(o.status, 0) << o.err;
    if (w.previous)
        EXPECT_EQ(dir.read(w.file), PREVIOUS);
    else
        EXPECT_FALSE(std::filesystem::exists(w.file)); // nothing half written
    for (const std::string& name : files_here())
        EXPECT_TRUE(allowed.count(name)) << "left behind: " << name;
    EXPECT_TRUE(w.told(o)) << o.err << "\n" << o.transcript;
}

std::string case_name(const ::testing::TestParamInfo<std::tuple<int, int>>& param) {
    return std::string(WRITES[std::get<0>(param.param)].name) + "_" +
           fault_name(FAULTS[std::get<1>(param.param)]);
}

INSTANTIATE_TEST_SUITE_P(
    EveryWriteEveryCall, WriteFailures,
    ::testing::Combine(::testing::Range(0, static_cast<int>(std::size(WRITES))),
                       ::testing::Range(0, static_cast<int>(std::size(FAULTS)))),
    case_name);

} // namespace
