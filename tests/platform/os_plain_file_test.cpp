// Opening a file to read: only a plain file opens, on every system. What
// else can stand in a file's place differs: here a FIFO, whose blocking
// open would wait for a writer for ever; on Windows a device name such as
// NUL, there in every folder.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>

#include "platform/os/files.h"
#include "support/test_dir.h"

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace os = platform::os;
using test_support::TestDir;

namespace {

TEST(OsSeam, OnlyAPlainFileOpensForReading) {
    TestDir dir;
    dir.write("plain.dat", "bytes");
    std::filesystem::create_directory("folder.dat");
#ifdef _WIN32
    const char* special = "NUL";
#else
    const char* special = "pipe.dat";
    ASSERT_EQ(::mkfifo(special, 0600), 0);
#endif
    const struct {
        const char* name;
        os::OpenFailure failure;
        int error;
    } cases[] = {
        {"plain.dat", os::OpenFailure::none, 0},
        {special, os::OpenFailure::not_plain, 0},
        {"folder.dat", os::OpenFailure::not_plain, 0},
        {"missing.dat", os::OpenFailure::cannot_open, ENOENT},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const os::PlainFile f = os::open_plain_file(c.name);
        EXPECT_EQ(f.failure, c.failure);
        EXPECT_EQ(f.error, c.error);
        EXPECT_EQ(f.file != nullptr, c.failure == os::OpenFailure::none);
        if (f.file) {
            char got[8] = {};
            EXPECT_EQ(std::fread(got, 1, sizeof got, f.file), 5u);
            EXPECT_STREQ(got, "bytes");
            std::fclose(f.file);
        }
    }
}

} // namespace
