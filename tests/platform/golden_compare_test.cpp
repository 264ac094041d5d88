// The golden comparison of the screen tests, seen failing: a screen that
// differs from its golden is reported with the count and the first pixel,
// and written where the report says; goldens change only when asked.
// Everything here stays in the test's own folders.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/host/surface.h"
#include "support/env_guard.h"
#include "support/golden.h"
#include "support/png.h"
#include "support/test_dir.h"

namespace {

using test_support::GoldenFolders;
using test_support::matches_golden_in;
using test_support::read_file;
using test_support::read_shot;

// Holds a golden and a screen that start out equal, so each test changes just the pixels it is
// about. The member order matters: folders is built from dir.path, so dir must be declared before
// it.
struct GoldenCompare : ::testing::Test {
    TestDir dir;
    GoldenFolders folders{dir.path / "golden", dir.path / "actual"};
    std::unique_ptr<platform::Surface> golden = std::make_unique<platform::Surface>();
    std::unique_ptr<platform::Surface> screen = std::make_unique<platform::Surface>();

    void SetUp() override {
        // With this variable set, a comparison rewrites the golden and passes, so the failures
        // these tests expect could not happen. Skipping here also keeps the test body from
        // running.
        if (std::getenv("GLIMMORE_UPDATE_GOLDEN")) GTEST_SKIP() << "goldens are being remade";
        for (auto& row : golden->pixels)
            for (auto& p : row) p = 1;
        *screen = *golden;
        std::filesystem::create_directories(folders.golden);
        ASSERT_TRUE(platform::write_screenshot_png((folders.golden / "menu.png").string().c_str(),
                                                   *golden));
    }
    std::filesystem::path actual_file() const { return folders.actual / "menu.png"; }
};

TEST_F(GoldenCompare, ADifferentScreenIsReportedAndWrittenWhereTheReportSays) {
    // Pixels are indexed row first, so [2][3] is the point reported as (3,2). The other change is
    // the screen's last pixel, which the count of 2 must include.
    screen->pixels[2][3] = 4;
    screen->pixels[479][639] = 15;
    const std::string before = read_file(folders.golden / "menu.png");
    const ::testing::AssertionResult r = matches_golden_in(folders, "menu", *screen);
    ASSERT_FALSE(r);
    const std::string said = r.message();
    EXPECT_NE(said.find("2 pixels differ"), std::string::npos) << said;
    EXPECT_NE(said.find("the first at (3,2): 4 instead of 1"), std::string::npos) << said;
    EXPECT_NE(said.find(actual_file().string()), std::string::npos) << said;
    const test_support::Shot written = read_shot(actual_file().string());
    ASSERT_FALSE(written.pixels.empty()) << "no screen in " << actual_file();
    EXPECT_EQ(written.at(3, 2), 4);
    EXPECT_EQ(written.at(639, 479), 15);
    // An unchanged pixel shows that the whole screen was written, not just the differences.
    EXPECT_EQ(written.at(0, 0), 1);
    EXPECT_EQ(read_file(folders.golden / "menu.png"), before) << "the golden is left alone";
}

TEST_F(GoldenCompare, AnEqualScreenPassesAndAMissingGoldenFails) {
    EXPECT_TRUE(matches_golden_in(folders, "menu", *screen));
    // A passing comparison leaves no image behind.
    EXPECT_FALSE(std::filesystem::exists(actual_file()));
    const ::testing::AssertionResult r = matches_golden_in(folders, "other", *screen);
    ASSERT_FALSE(r);
    EXPECT_NE(std::string(r.message()).find("no golden image"), std::string::npos) << r.message();
    // Even without a golden the screen is written, so there is something to look at.
    EXPECT_TRUE(std::filesystem::exists(folders.actual / "other.png"));
}

TEST_F(GoldenCompare, UpdatingWritesTheScreenAsTheGolden) {
    screen->pixels[100][200] = 9;
    bool updated = false;
    {
        // The guard's block ends before the last comparison, which needs the variable put back:
        // still set, it would rewrite the golden again and pass whatever the screen held.
        EnvGuard env;
        env.set("GLIMMORE_UPDATE_GOLDEN", "1");
        updated = matches_golden_in(folders, "menu", *screen);
    }
    EXPECT_TRUE(updated);
    // Row 100, column 200 of the array is read back as x = 200, y = 100.
    EXPECT_EQ(read_shot((folders.golden / "menu.png").string()).at(200, 100), 9);
    EXPECT_TRUE(matches_golden_in(folders, "menu", *screen));
}

} // namespace
