// The operating-system seam: what the program relies on from each system.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/files/dos_files.h"
#include "platform/os/environment.h"
#include "platform/os/files.h"
#include "platform/os/folders.h"
#include "platform/os/posix/link_then_unlink.h"
#include "platform/os/process.h"
#include "support/test_dir.h"

namespace os = platform::os;
using test_support::TestDir;

namespace {

// Writes bytes to a new temporary file beside target and leaves its name in temp. The target is
// not touched; putting the file in its place is a separate call to replace_file. Returns false if
// the file cannot be made, or if the write, flush or close fails.
bool write_new(const std::string& target, const std::string& bytes, std::string& temp) {
    const os::FileHandle f = os::create_file_beside(target, temp);
    if (f == os::NO_FILE) return false;
    // One call must take all the bytes: a short count is a failure and is not tried again.
    const bool written =
        os::write_some(f, bytes.data(), bytes.size()) == static_cast<int64_t>(bytes.size());
    const bool flushed = os::flush(f);
    // close stands first so that the handle is closed even after a failed write or flush; && would
    // skip it if it came later.
    return os::close(f) && written && flushed;
}

TEST(OsSeam, ReplacingAFileKeepsItsPermissionsAndLeavesOneFile) {
    TestDir dir;
    dir.write("game.dat", "old");
    ::chmod("game.dat", 0640);
    std::string temp;
    ASSERT_TRUE(write_new("game.dat", "new bytes", temp));
    EXPECT_NE(temp, "game.dat");
    EXPECT_EQ(dir.read(temp), "new bytes");
    ASSERT_TRUE(os::replace_file(temp, "game.dat"));
    EXPECT_EQ(dir.read("game.dat"), "new bytes");
    EXPECT_FALSE(os::path_exists(temp));
    struct stat st {};
    ASSERT_EQ(::stat("game.dat", &st), 0);
    // The mask keeps the permission bits and drops the file type. The bytes came from a different
    // file, so 0640 shows that the old file's mode was carried over to it.
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    // Two temporary files beside one target never share a name.
    std::string a, b;
    // Neither file is moved onto game.dat, so the first is still there when the second name is
    // chosen.
    ASSERT_TRUE(write_new("game.dat", "a", a) && write_new("game.dat", "b", b));
    EXPECT_NE(a, b);
}

TEST(OsSeam, RenamingToAFreeNameNeverReplacesAFile) {
    using Rename = bool (*)(const std::string&, const std::string&);
    // The lambdas capture nothing and so convert to the plain function pointer. They bring
    // functions that take C strings to one form, and turn link_then_unlink's 0 for success into
    // true.
    const std::pair<const char*, Rename> ways[] = {
        {"rename_no_replace", os::rename_no_replace},
        // The file services' rename, which names the files as on DOS.
        {"rename_new",
         [](const std::string& from, const std::string& to) {
             return platform::rename_new(from.c_str(), to.c_str());
         }},
        {"link_then_unlink",
         [](const std::string& from, const std::string& to) {
             return os::detail::link_then_unlink(from.c_str(), to.c_str()) == 0;
         }},
    };
    for (const auto& [way, rename] : ways) {
        SCOPED_TRACE(way);
        TestDir dir;
        dir.write("a.rec", "work");
        dir.write("taken.r01", "kept");
        // Cleared first so that an EEXIST left by an earlier call cannot pass for this one's.
        errno = 0;
        EXPECT_FALSE(rename("a.rec", "taken.r01"));
        EXPECT_EQ(errno, EEXIST);
        EXPECT_EQ(dir.read("a.rec"), "work");
        EXPECT_EQ(dir.read("taken.r01"), "kept");
        // A missing source must fail without leaving an empty file under the new name.
        EXPECT_FALSE(rename("missing", "b.r02"));
        EXPECT_FALSE(os::path_exists("b.r02"));
        ASSERT_TRUE(rename("a.rec", "free.r02"));
        EXPECT_EQ(dir.read("free.r02"), "work");
        EXPECT_FALSE(os::path_exists("a.rec"));
    }
}

TEST(OsSeam, PerUserFoldersFollowTheEnvironment) {
    using Env = std::optional<std::string>;
    // An empty optional unsets the variable, while "" sets it to an empty value; both must count
    // as no folder given.
    const struct {
        Env home, data, state;
        const char *data_folder, *state_folder;
    } cases[] = {
        {"/h", {}, {}, "/h/.local/share/glimmore", "/h/.local/state/glimmore"},
        {"/h", "/d", "/s", "/d/glimmore", "/s/glimmore"},
        // Only absolute values count; a relative one is as none.
        {"/h", "d", "", "/h/.local/share/glimmore", "/h/.local/state/glimmore"},
        {"/h/", {}, {}, "/h/.local/share/glimmore", "/h/.local/state/glimmore"},
        {{}, "/d", {}, "/d/glimmore", ""},
        // No home folder: no per-user folder, never a shared one instead.
        {{}, {}, {}, "", ""},
        {"", {}, {}, "", ""},
        {"h", {}, {}, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.home.value_or("(unset)"));
        // The guards last for one turn of the loop, so no case sees the values of the one before.
        os::ScopedEnvironment home("HOME", c.home), data("XDG_DATA_HOME", c.data),
            state("XDG_STATE_HOME", c.state);
        // Both sides are normalized so that a doubled slash, as a home of "/h/" may give, makes no
        // difference. An empty path stays empty, so it cannot match a real folder.
        EXPECT_EQ(std::filesystem::path(os::data_folder()).lexically_normal(),
                  std::filesystem::path(c.data_folder).lexically_normal());
        EXPECT_EQ(std::filesystem::path(os::state_folder()).lexically_normal(),
                  std::filesystem::path(c.state_folder).lexically_normal());
    }
}

// Guards nest: the inner one unsets the variable, and its end brings back the outer one's
// "before". A variable that was not set beforehand is unset again, not left empty.
TEST(OsSeam, TheEnvironmentGuardPutsBackWhatWasThere) {
    os::ScopedEnvironment outer("GLIMMORE_TEST_VAR", "before");
    {
        os::ScopedEnvironment inner("GLIMMORE_TEST_VAR", std::nullopt);
        EXPECT_EQ(os::environment("GLIMMORE_TEST_VAR"), std::nullopt);
    }
    EXPECT_EQ(os::environment("GLIMMORE_TEST_VAR"), "before");
    { os::ScopedEnvironment inner("GLIMMORE_TEST_OTHER", "x"); }
    EXPECT_EQ(os::environment("GLIMMORE_TEST_OTHER"), std::nullopt);
}

TEST(OsSeam, AChildRunsDirectlyAndItsStatusComesBack) {
    TestDir dir;
    // The status is the child's own exit code, -1 if a signal ended it, and 127 if the program is
    // not found. With no separate error file, both output streams go to the one log, as the first
    // case shows.
    const struct {
        std::vector<std::string> args;
        int status;
        const char* output;
    } cases[] = {
        {{"/bin/sh", "-c", "echo out; echo err >&2"}, 0, "out\nerr\n"},
        {{"/bin/sh", "-c", "exit 3"}, 3, ""},
        // The words are arguments, never a command line read by a shell.
        {{"/bin/echo", "a; exit 4", "$HOME"}, 0, "a; exit 4 $HOME\n"},
        {{"/bin/sh", "-c", "kill -TERM $$"}, -1, ""},
        {{"./no-such-program"}, 127, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.back());
        EXPECT_EQ(os::run_program(c.args, "out.log"), c.status);
        // Each run must start the log afresh: "exit 3" prints nothing, and the two lines of the
        // run before it must be gone.
        EXPECT_EQ(dir.read("out.log"), c.output);
    }
    EXPECT_TRUE(os::can_run("/bin/sh"));
    // out.log exists by now, so being there is not enough to count as a program that can run.
    EXPECT_FALSE(os::can_run("out.log"));
    // An output that cannot be made stops the run before the child starts,
    // so it never writes into this program's own output instead; and the
    // child reads nothing of this program's input.
    const std::vector<std::string> mark = {"/bin/sh", "-c", "echo ran >marker; cat"};
    EXPECT_EQ(os::run_program(mark, "no-such-folder/out.log"), -1);
    EXPECT_EQ(os::run_program(mark, "out.log", "no-such-folder/err.log"), -1);
    // Making the marker is the first thing the child does, so its absence shows that neither run
    // got as far as starting it.
    EXPECT_FALSE(std::filesystem::exists(dir.path / "marker"));
    EXPECT_EQ(os::run_program(mark, "out.log"), 0);
    EXPECT_EQ(dir.read("marker"), "ran\n");
    // cat copies its input to the log, so an empty log means that it met the end of its input at
    // once.
    EXPECT_EQ(dir.read("out.log"), "");
}

TEST(OsSeam, TemporaryFoldersAreNewAndTheProgramsOwn) {
    TestDir dir;
    // Sends the temporary folders into the test's own folder, which gives the parent check below a
    // known path.
    os::ScopedEnvironment tmp("TMPDIR", dir.path.string());
    const std::string a = os::make_temporary_folder("glimmore-seam-");
    const std::string b = os::make_temporary_folder("glimmore-seam-");
    ASSERT_FALSE(a.empty());
    EXPECT_NE(a, b);
    EXPECT_EQ(std::filesystem::path(a).parent_path(), dir.path);
    // Searching back from position 0 can match only at the start, so a result of 0 means that the
    // name begins with the prefix.
    EXPECT_EQ(std::filesystem::path(a).filename().string().rfind("glimmore-seam-", 0), 0u);
    struct stat st {};
    ASSERT_EQ(::stat(a.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 077, 0u); // nobody else's to read or fill
}

} // namespace
