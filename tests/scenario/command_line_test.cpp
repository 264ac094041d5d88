#include <gtest/gtest.h>

#include "run_program.h"
#include "test_dir.h"

namespace {

TEST(CommandLine, HelpVersionAndUsageErrors) {
    ASSERT_NE(std::getenv("GLIMMORE_BIN"), nullptr);
    ProgramRun help = run_glimmore({"--help"});
    EXPECT_EQ(help.status, 0);
    for (const char* opt : {"--headless", "--keys", "--screenshot", "--transcript", "--sound-log",
                            "--dir", "--seed", "--tick-rate", "--scale", "--fullscreen"})
        EXPECT_NE(help.out.find(opt), std::string::npos) << opt;
    ProgramRun version = run_glimmore({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_NE(version.out.find("glimmore"), std::string::npos);

    struct Case {
        std::vector<std::string> args;
        const char* message;
    } bad[] = {
        {{"--bogus"}, "unknown option '--bogus'"},
        {{"--headless"}, "--headless needs --keys FILE"},
        {{"--tick-rate", "fast"}, "--tick-rate needs a number"},
        {{"--tick-rate", "0"}, "out of range"},
        {{"--headless", "--keys", "/no/such/file"}, "cannot read key script"},
        {{"--dir", "/no/such/folder"}, "cannot enter folder"},
    };
    for (const auto& c : bad) {
        ProgramRun r = run_glimmore(c.args);
        EXPECT_EQ(r.status, 2) << c.message;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    }
}

TEST(CommandLine, MalformedKeyScriptNamesTheToken) {
    TestDir dir;
    ProgramRun r = run_headless("abc<Entr>def");
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("<Entr>"), std::string::npos) << r.err;
}

TEST(CommandLine, HeadlessScreenshotIsAnIndexedPngWithTheEgaPalette) {
    TestDir dir;
    ProgramRun r = run_headless("", {"--screenshot", "out.png"});
    EXPECT_EQ(r.status, 0) << r.err;
    std::string png = dir.read("out.png");
    ASSERT_GT(png.size(), 33u + 12 + 48);
    EXPECT_EQ(png.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
    // IHDR: 640 x 480, bit depth 8, colour type 3 (indexed)
    EXPECT_EQ(png.substr(12, 4), "IHDR");
    EXPECT_EQ(png.substr(16, 8), std::string("\0\0\x02\x80\0\0\x01\xe0", 8));
    EXPECT_EQ(png[24], 8);
    EXPECT_EQ(png[25], 3);
    size_t plte = png.find("PLTE");
    ASSERT_NE(plte, std::string::npos);
    std::string palette = png.substr(plte + 4, 48);
    const unsigned char expect[48] = {0,    0,    0,    0,    0,    0xAA, 0,    0xAA, 0,    0,
                                      0xAA, 0xAA, 0xAA, 0,    0,    0xAA, 0,    0xAA, 0xAA, 0x55,
                                      0,    0xAA, 0xAA, 0xAA, 0x55, 0x55, 0x55, 0x55, 0x55, 0xFF,
                                      0x55, 0xFF, 0x55, 0x55, 0xFF, 0xFF, 0xFF, 0x55, 0x55, 0xFF,
                                      0x55, 0xFF, 0xFF, 0xFF, 0x55, 0xFF, 0xFF, 0xFF};
    EXPECT_EQ(palette, std::string(reinterpret_cast<const char*>(expect), 48));
}

} // namespace
