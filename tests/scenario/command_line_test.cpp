/*
 * Runs the built program as a user would, with arguments and files, and judges it from outside by
 * its exit status, its two output streams and the files it leaves. Status 0 is a good run, 2 a
 * refused argument or key script, and 1 a window run that finds no display. Tests that use files
 * first make a TestDir, whose folder is the current one while it lives, so relative names in the
 * arguments and in the checks mean the same place.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "run_program.h"
#include "support/env_guard.h"
#include "support/test_dir.h"

using test_support::TestDir;

namespace {

TEST(CommandLine, HelpVersionAndUsageErrors) {
    // The variable holds the path of the program to run; without it the test stops here instead of
    // failing at each run below.
    ASSERT_NE(std::getenv("GLIMMORE_BIN"), nullptr);
    ProgramRun help = run_glimmore({"--help"});
    EXPECT_EQ(help.status, 0);
    for (const char* opt : {"--headless", "--keys", "--screenshot", "--transcript", "--sound-log",
                            "--dir", "--seed", "--tick-rate", "--scale", "--fullscreen"})
        EXPECT_NE(help.out.find(opt), std::string::npos) << opt;
    EXPECT_EQ(run_glimmore({"-h"}).out, help.out);
    for (const char* v : {"--version", "-V"}) {
        ProgramRun version = run_glimmore({v});
        EXPECT_EQ(version.status, 0);
        EXPECT_EQ(version.out.substr(0, 9), "glimmore ") << version.out;
        EXPECT_NE(version.out.find("data format 1.2"), std::string::npos) << version.out;
    }

    // Each message is looked for as a part of the error text, so wording around it may change. A
    // tick rate of "fast" is no number, while "0" is read as one and then fails the range check.
    struct Case {
        std::vector<std::string> args;
        const char* message;
    } bad[] = {
        {{"--bogus"}, "unknown option '--bogus'"},
        {{"--headless"}, "--headless needs --keys FILE"},
        {{"--tick-rate", "fast"}, "--tick-rate needs a number"},
        {{"--tick-rate", "0"}, "out of range"},
        {{"--headless", "--keys", "/no/such/file"},
         "cannot read key script /no/such/file: No such file or directory"},
#ifndef _WIN32
        {{"--dir", "/dev/null/sub"}, "cannot make folder /dev/null/sub: Not a directory"},
#endif
        {{"stray"}, "unexpected argument 'stray'"},
    };
    for (const auto& c : bad) {
        ProgramRun r = run_glimmore(c.args);
        EXPECT_EQ(r.status, 2) << c.message;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    }
}

TEST(CommandLine, MalformedKeyScriptNamesTheTokenAndWhereItIs) {
    TestDir dir;
    ProgramRun r = run_headless("abc\n  <Entr>def");
    EXPECT_EQ(r.status, 2);
    // Line and column are counted from 1: the token stands on the second line after two spaces,
    // hence 2:3. The quoted token ends at its closing bracket, without the "def" that follows.
    EXPECT_NE(r.err.find("keys.txt:2:3: bad token in key script: \"<Entr>\""), std::string::npos)
        << r.err;
}

TEST(CommandLine, KeyScriptOverItsSizeLimitIsRefused) {
    TestDir dir;
    // 16 MiB and one byte; the first key would end the run at once.
    ProgramRun r = run_headless("<close>" + std::string((size_t{16} << 20) - 6, 'a'));
    // "<close>" has 7 characters, and 7 + 16777216 - 6 is 16777217, one byte over the limit.
    // Status 2 shows that the size is refused before that first key can end the run well.
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("key script keys.txt is longer than 16777216 bytes (16 MiB)"),
              std::string::npos)
        << r.err;
}

// Files named on the command line are found from the start folder; the
// work (glimmore.dat) goes into --dir, made when it is missing.
TEST(CommandLine, RelativeFilesAreFromTheStartFolderAlsoWithDir) {
    TestDir dir;
    std::ofstream("keys.txt", std::ios::binary) << "<wait 100>";
    // Neither "new" nor "new/game" exists yet, so the run has to make both levels.
    ProgramRun r =
        run_glimmore({"--headless", "--keys", "keys.txt", "--dir", "new/game", "--screenshot",
                      "end.png", "--transcript", "t.txt", "--sound-log", "s.log"});
    ASSERT_EQ(r.status, 0) << r.err;
    for (const char* f : {"end.png", "t.txt", "s.log"}) {
        EXPECT_TRUE(std::filesystem::exists(dir.path / f)) << f;
        // A file found here would mean that its name was resolved after the change to the --dir
        // folder.
        EXPECT_FALSE(std::filesystem::exists(dir.path / "new/game" / f)) << f;
    }
    EXPECT_TRUE(std::filesystem::is_directory(dir.path / "new/game"));
}

// A display named in the environment is an X or Wayland matter; Windows
// always has its desktop.
#ifndef _WIN32
TEST(CommandLine, WithoutADisplayTheWindowRunSaysSoAtOnce) {
    TestDir dir;
    // Declared outside the block so that the result outlives the guard, which covers just the run
    // itself.
    ProgramRun r;
    {
        EnvGuard env;
        // SDL_VIDEODRIVER goes too, since it could name a driver that needs no display and the run
        // would then not fail.
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) env.unset(name);
        r = run_glimmore({"--dir", "."});
    }
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("no display"), std::string::npos) << r.err;
}
#endif

TEST(CommandLine, HeadlessScreenshotIsAnIndexedPngWithTheEgaPalette) {
    TestDir dir;
    ProgramRun r = run_headless("", {"--screenshot", "out.png"});
    EXPECT_EQ(r.status, 0) << r.err;
    std::string png = dir.read("out.png");
    // The signature (8 bytes) and the whole IHDR chunk (25) make 33; a chunk's length, type and
    // checksum take 12, and 48 is the palette. The test must stop on a shorter file, because fixed
    // positions are read below.
    ASSERT_GT(png.size(), 33u + 12 + 48);
    EXPECT_EQ(png.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
    // IHDR: 640 x 480, bit depth 8, colour type 3 (indexed)
    EXPECT_EQ(png.substr(12, 4), "IHDR");
    // The length 8 is given because the text holds zero bytes and would otherwise end at the
    // first. PNG stores numbers high byte first: 0x0280 is 640 and 0x01e0 is 480.
    EXPECT_EQ(png.substr(16, 8), std::string("\0\0\x02\x80\0\0\x01\xe0", 8));
    EXPECT_EQ(png[24], 8);
    EXPECT_EQ(png[25], 3);
    size_t plte = png.find("PLTE");
    ASSERT_NE(plte, std::string::npos);
    // The colours begin right after the four letters of the chunk type: 16 colours of 3 bytes
    // each.
    std::string palette = png.substr(plte + 4, 48);
    const unsigned char expect[48] = {0,    0,    0,    0,    0,    0xAA, 0,    0xAA, 0,    0,
                                      0xAA, 0xAA, 0xAA, 0,    0,    0xAA, 0,    0xAA, 0xAA, 0x55,
                                      0,    0xAA, 0xAA, 0xAA, 0x55, 0x55, 0x55, 0x55, 0x55, 0xFF,
                                      0x55, 0xFF, 0x55, 0x55, 0xFF, 0xFF, 0xFF, 0x55, 0x55, 0xFF,
                                      0x55, 0xFF, 0xFF, 0xFF, 0x55, 0xFF, 0xFF, 0xFF};
    EXPECT_EQ(palette, std::string(reinterpret_cast<const char*>(expect), 48));
}

} // namespace
