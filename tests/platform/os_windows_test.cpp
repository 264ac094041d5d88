// The operating-system seam on Windows: what the program relies on from it,
// with names in Hangul, since every name crosses into UTF-16 here.
#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <string>

#include <windows.h>

#include "platform/os/environment.h"
#include "platform/os/files.h"
#include "platform/os/folders.h"
#include "platform/os/paths.h"
#include "platform/os/process.h"
#include "platform/os/termination.h"
#include "support/test_dir.h"

namespace os = platform::os;
using test_support::TestDir;

namespace {

bool write_over(const std::string& target, const std::string& bytes) {
    std::string temp;
    const os::FileHandle f = os::create_file_beside(target, temp);
    if (f == os::NO_FILE) return false;
    const bool written =
        os::write_some(f, bytes.data(), bytes.size()) == static_cast<int64_t>(bytes.size());
    const bool flushed = os::flush(f);
    return os::close(f) && written && flushed && os::replace_file(temp, target);
}

std::string read_back(const std::string& name) {
    std::string bytes;
    if (std::FILE* f = os::open_file(name, "rb")) {
        char chunk[64];
        for (size_t n; (n = std::fread(chunk, 1, sizeof chunk, f)) > 0;) bytes.append(chunk, n);
        std::fclose(f);
    }
    return bytes;
}

TEST(OsWindows, HangulNamesAreReplacedAndRenamedWithoutReplacing) {
    TestDir dir;
    ASSERT_TRUE(write_over("게임.dat", "old"));
    ASSERT_TRUE(write_over("게임.dat", "new bytes")); // over a file that is there
    EXPECT_EQ(read_back("게임.dat"), "new bytes");
    EXPECT_TRUE(os::path_exists("게임.dat"));
    EXPECT_EQ(os::folder_names(""), std::vector<std::string>{"게임.dat"}); // no temporary left
    ASSERT_TRUE(write_over("저장.sav", "kept"));
    errno = 0;
    EXPECT_FALSE(os::rename_no_replace("게임.dat", "저장.sav"));
    EXPECT_EQ(errno, EEXIST);
    EXPECT_EQ(read_back("저장.sav"), "kept");
    EXPECT_TRUE(os::rename_no_replace("게임.dat", "새 이름.dat"));
    EXPECT_EQ(read_back("새 이름.dat"), "new bytes");
    EXPECT_FALSE(os::path_exists("게임.dat"));
}

TEST(OsWindows, TheWriteProbesRefuseAFolderAndAllowAMissingFile) {
    TestDir dir;
    std::filesystem::create_directory("folder.dat");
    EXPECT_EQ(os::open_for_writing_error("folder.dat"), EISDIR);
    EXPECT_EQ(os::open_for_writing_error("missing.dat"), 0);
    EXPECT_EQ(os::new_file_error(""), 0);
}

TEST(OsWindows, PerUserFoldersAreTheRoamingAndLocalApplicationData) {
    TestDir dir;
    const std::string here = os::utf8_of(dir.path);
    {
        os::ScopedEnvironment roaming("APPDATA", here + "\\로밍"), local("LOCALAPPDATA", here);
        EXPECT_EQ(os::data_folder(), here + "\\로밍\\glimmore");
        EXPECT_EQ(os::state_folder(), here + "\\glimmore");
    }
    // A relative value is as none: the system's own folder, never the working one.
    os::ScopedEnvironment roaming("APPDATA", "relative");
    EXPECT_TRUE(os::path_of(os::data_folder()).is_absolute()) << os::data_folder();
}

TEST(OsWindows, AChildRunsAndItsStatusAndOutputComeBack) {
    TestDir dir;
    EXPECT_EQ(os::run_program({"C:\\windows\\system32\\cmd.exe", "/c", "exit 3"}, "out.log"), 3);
    EXPECT_EQ(os::run_program({"C:\\windows\\system32\\cmd", "/c", "echo out& echo err>&2"},
                              "out.log", "err.log"),
              0);
    EXPECT_EQ(dir.read("out.log").substr(0, 3), "out");
    EXPECT_EQ(dir.read("err.log").substr(0, 3), "err");
    EXPECT_EQ(os::run_program({"no-such-program.exe"}, "out.log"), -1);
    EXPECT_TRUE(os::can_run("C:\\windows\\system32\\cmd")); // ".exe" as the system adds it
    EXPECT_FALSE(os::can_run(os::utf8_of(dir.path)));
}

TEST(OsWindows, TemporaryFoldersAreNewAndEmpty) {
    const std::string a = os::make_temporary_folder("glimmore-seam-");
    const std::string b = os::make_temporary_folder("glimmore-seam-");
    ASSERT_FALSE(a.empty());
    EXPECT_NE(a, b);
    EXPECT_TRUE(std::filesystem::is_empty(os::path_of(a)));
    std::filesystem::remove(os::path_of(a));
    std::filesystem::remove(os::path_of(b));
}

TEST(OsWindows, WildcardsMatchIgnoringCaseAndNothingElseIsSpecial) {
    const struct {
        const char *pattern, *name;
        bool match;
    } cases[] = {
        {"*.SAV", "hero.sav", true},  {"*.SAV", "hero.sav.bak", false},
        {"H?RO.*", "hero.s", true},   {"*", "", true},
        {"[a].sav", "[A].SAV", true}, {"[a].sav", "a.sav", false},
        {"a*b*c", "aXbYbZc", true},   {"a*b*c", "aXbYbZ", false},
        {"\\x", "\\X", true},         {"한글*", "한글.sav", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(os::wildcard_match(c.pattern, c.name), c.match) << c.pattern << " " << c.name;
}

// Ctrl+C and Ctrl+Break in the console the program was started from are the
// interrupt request, as SIGINT is on POSIX systems, and the program goes on
// to end its run itself. The system only sends them to a process with a
// console: scripts/test-windows.sh runs this test once more under a terminal
// of its own, where it runs; elsewhere it is skipped.
std::atomic<int> g_request{0};

TEST(OsWindows, CtrlCAndCtrlBreakAreTheInterruptRequest) {
    os::catch_termination_requests([](int number) { g_request = number; });
    for (const DWORD event : {DWORD{CTRL_C_EVENT}, DWORD{CTRL_BREAK_EVENT}}) {
        SCOPED_TRACE(event);
        g_request = 0;
        // Ctrl+Break goes to a process group; the console's own (0) takes
        // Ctrl+C only, so Ctrl+Break is sent to this process's group.
        const DWORD group = event == CTRL_C_EVENT ? 0 : GetCurrentProcessId();
        if (!GenerateConsoleCtrlEvent(event, group)) {
            if (event == CTRL_C_EVENT) GTEST_SKIP() << "no console to send Ctrl+C to";
            continue; // Wine delivers Ctrl+Break to no group it knows
        }
        for (int i = 0; i < 200 && g_request == 0; ++i) Sleep(10);
        EXPECT_EQ(g_request, os::REQUEST_INTERRUPT);
    }
}

} // namespace
