/*
 * Exercises DOS-style names, listing, copying and atomic writing on real files. Each test that
 * touches the disk first makes a TestDir, and the code under test is then given bare names, so
 * these and dir.path must mean the same folder. Leftover temporary files are looked for by name or
 * by counting the folder's regular files. One test installs a process-wide fault hook and has to
 * remove it again before its next write.
 */
#include "platform/files/dos_files.h"
#include "platform/files/file_faults.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/test_dir.h"

using namespace platform;
using test_support::TestDir;

namespace {

TEST(DosFiles, WildcardsMatchCaseInsensitively) {
    // As in DOS, "*.*" also matches a name without a dot, and "G?ME.*" matches GAME. Brackets are
    // ordinary characters here, not a set as in shell patterns.
    struct Case {
        const char* pattern;
        const char* name;
        bool match;
    } cases[] = {
        {"*.SAV", "GAME.SAV", true},  {"*.SAV", "game.sav", true},  {"*.SAV", "GAME.SAVX", false},
        {"*.SAV", "SAV", false},      {"*.*", "README", true},      {"*.*", "A.B", true},
        {"G?ME.*", "game.sav", true}, {"G?ME.*", "GAME", true},     {"*", "GAME", true},
        {"*.SAV", ".SAV", true},      {"[AB].SAV", "A.SAV", false}, {"[AB].SAV", "[ab].sav", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(dos_name_matches(c.pattern, c.name), c.match) << c.pattern << " " << c.name;
}

TEST(DosFiles, EightThreeNames) {
    for (const char* good : {"A", "GAME.SAV", "12345678.123", "a-b_c.x"})
        EXPECT_TRUE(is_dos_8_3_name(good)) << good;
    // Each name breaks a rule: empty, nine characters before the dot, four after it, two dots,
    // nothing before the dot, a space, a wildcard.
    for (const char* bad :
         {"", "123456789.SAV", "GAME.SAVE", "A.B.C", ".SAV", "MY GAME.SAV", "A*.B"})
        EXPECT_FALSE(is_dos_8_3_name(bad)) << bad;
}

TEST(DosFiles, ListingSkipsLongNamesAndFolders) {
    TestDir dir;
    for (const char* n : {"b.sav", "A.SAV", "longername1.sav", "c.txt", "x.sav.bak"})
        dir.write(n, "x");
    // The folder's name fits the pattern, so only its being a folder can keep it out of the list.
    std::filesystem::create_directory("D.SAV");
    EXPECT_EQ(list_files("*.SAV", 200), (std::vector<std::string>{"A.SAV", "b.sav"}));
    // The limit must apply after sorting: a folder is read in no fixed order, and b.sav could
    // otherwise be the one returned.
    EXPECT_EQ(list_files("*.SAV", 1), (std::vector<std::string>{"A.SAV"}));
}

TEST(DosFiles, CopyAndAtomicWrite) {
    TestDir dir;
    // The explicit length 4 keeps the zero byte and what follows it, so a copy that stopped at a
    // zero would be noticed.
    std::string bytes("a\0b\xff", 4);
    dir.write("glimmore.dat", bytes);
    ASSERT_TRUE(copy_file("glimmore.dat", "glimmore.bak"));
    EXPECT_EQ(dir.read("glimmore.bak"), bytes);
    EXPECT_FALSE(copy_file("missing.dat", "x.bak"));
    // A failed copy must not leave an empty target behind.
    EXPECT_FALSE(file_exists("x.bak"));
    ASSERT_TRUE(write_file_atomic("glimmore.dat", "new", 3));
    EXPECT_EQ(dir.read("glimmore.dat"), "new");
    EXPECT_FALSE(file_exists("glimmore.dat.tmp~"));
    EXPECT_FALSE(write_file_atomic("no/such/folder/f", "x", 1));
}

} // namespace

namespace {

// Where the file system itself ignores case (Windows) there is no other
// name to find.
#ifndef _WIN32
TEST(DosFiles, NamesIgnoreCaseLikeDos) {
    TestDir dir;
    dir.write("GLIMMORE.DAT", "old");
    EXPECT_TRUE(file_exists("glimmore.dat"));
    // An existing file is found under its stored spelling, while a name with no match comes back
    // as it was given.
    EXPECT_EQ(dos_file_name("glimmore.dat"), "GLIMMORE.DAT");
    EXPECT_EQ(dos_file_name("other.dat"), "other.dat");
    FILE* f = open_file("glimmore.dat", "rb");
    ASSERT_NE(f, nullptr);
    std::fclose(f);
    // Writing replaces the file that is there, under its own name.
    ASSERT_TRUE(write_file_atomic("glimmore.dat", "new", 3));
    EXPECT_EQ(dir.read("GLIMMORE.DAT"), "new");
    // A second file differing only in case would make later lookups ambiguous.
    EXPECT_FALSE(std::filesystem::exists(dir.path / "glimmore.dat"));
    ASSERT_TRUE(copy_file("glimmore.dat", "GLIMMORE.BAK"));
    EXPECT_EQ(dir.read("GLIMMORE.BAK"), "new");
}

#endif

TEST(DosFiles, AtomicWriteKeepsPermissionsAndLeavesNoTemporaryFile) {
    TestDir dir;
    dir.write("game.sav", "x");
#ifndef _WIN32 // no mode bits there
    ::chmod("game.sav", 0640);
#endif
    ASSERT_TRUE(write_file_atomic("game.sav", "yz", 2));
#ifndef _WIN32
    struct stat st {};
    ASSERT_EQ(::stat("game.sav", &st), 0);
    // The mask drops the file type bits from st_mode. The write replaces the file through a
    // temporary one, so the mode 0640 has to be carried over to it.
    EXPECT_EQ(st.st_mode & 0777, 0640u);
#endif
    EXPECT_EQ(dir.read("game.sav"), "yz");
    int entries = 0;
    for (const auto& e : std::filesystem::directory_iterator(dir.path))
        entries += e.is_regular_file();
    EXPECT_EQ(entries, 1);
}

} // namespace

namespace {

// Renaming to a name that must be free, by either way: the renameat2 flag,
// or the hard link used where a file system lacks it.
// A file made while a new file is being written (the fault seam stands
// just before the rename) is kept, and no temporary file stays behind.
TEST(DosFiles, AWriteOfANewFileNeverReplacesOneMadeMeanwhile) {
    TestDir dir;
    dir.write("old.rec", "old");
    // Cleared first, so that EEXIST can come only from the call below.
    errno = 0;
    EXPECT_FALSE(write_new_file_atomic("OLD.REC", "new", 3)) << "names ignore case";
    EXPECT_EQ(errno, EEXIST);
    EXPECT_EQ(dir.read("old.rec"), "old");
    set_file_fault_hook([](FileCall call, const char* target) {
        if (call == FileCall::rename) std::ofstream(target) << "meanwhile";
        return 0;
    });
    const bool written = write_new_file_atomic("late.rec", "new", 3);
    // The hook must go before the next write: left in place, it would create free.rec too and make
    // that write fail.
    set_file_fault_hook(nullptr);
    EXPECT_FALSE(written);
    EXPECT_EQ(dir.read("late.rec"), "meanwhile");
    ASSERT_TRUE(write_new_file_atomic("free.rec", "new", 3));
    EXPECT_EQ(dir.read("free.rec"), "new");
    int entries = 0;
    for (const auto& e : std::filesystem::directory_iterator(dir.path))
        entries += e.is_regular_file();
    // The three are old.rec, late.rec and free.rec; a fourth would be a leftover temporary file.
    EXPECT_EQ(entries, 3);
}

} // namespace
