/*
 * Checks that starting graphics for the VGA fills the device record and resets the BGI drawing
 * state, that refused starts leave the record blank, and that a fatal error restores text mode
 * before exiting. The device record and BGI state are shared by the whole process, so tests that
 * need a blank device swap in a default GraphicsDevice and put the saved copy back at the end. A
 * driver has to be linked before start_graphics can succeed. Fatal exits run in death-test child
 * processes, so they do not end the test run.
 */
#include "gfx/graphics_device.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>

#include "platform/bgi/bgi.h"
#include "support/death_text.h"

using namespace gfx;
using test_support::DEATH_CRLF;

namespace {

TEST(GraphicsDevice, StartRecordsTheVgaGeometry) {
    link_egavga_driver();
    ASSERT_EQ(start_graphics(DEVICE_VGA), 0);
    const GraphicsDevice& d = graphics_device();
    EXPECT_EQ(d.device_kind, DEVICE_VGA);
    EXPECT_EQ(d.graphics_on, 1);
    EXPECT_EQ(d.max_x, 639);
    EXPECT_EQ(d.max_y, 479);
    EXPECT_EQ(d.screen_width, 640);
    EXPECT_EQ(d.screen_height, 480);
    EXPECT_EQ(d.max_colour, 15);
    // One plane holds eight pixels to the byte, so 640 pixels take 80 bytes.
    EXPECT_EQ(d.bytes_per_line, 80);
    EXPECT_EQ(d.video_segment, 0xA000);
    EXPECT_EQ(bgi::getcolor(), 15);
    EXPECT_EQ(get_last_error(), 0);
}

TEST(GraphicsDevice, StartSetsTheDrawingDefaults) {
    // Each value differs from the default checked below, and the viewport is set with clipping
    // off, so a start that skipped a reset would show up.
    bgi::setcolor(4);
    bgi::setbkcolor(2);
    bgi::setfillstyle(bgi::HATCH_FILL, 3);
    bgi::setviewport(5, 5, 50, 50, 0);
    link_egavga_driver();
    ASSERT_EQ(start_graphics(DEVICE_VGA), 0);

    const bgi::detail::State& s = bgi::detail::state();
    EXPECT_EQ(s.colour, 15);
    EXPECT_EQ(s.bk_colour, 0);
    EXPECT_EQ(s.fill_pattern, bgi::SOLID_FILL);
    EXPECT_EQ(s.fill_colour, 15);
    EXPECT_EQ((std::array{s.vp_left, s.vp_top, s.vp_right, s.vp_bottom}),
              (std::array{0, 0, 639, 479}));
    EXPECT_TRUE(s.clip);
}

TEST(GraphicsDevice, OnlyTheVgaKindIsStarted) {
    GraphicsDevice saved = graphics_device();
    graphics_device() = GraphicsDevice{};
    // With a driver linked, the refusals below come from the kind alone.
    link_egavga_driver();
    for (int16_t kind : {DEVICE_NONE, DEVICE_HGC, DEVICE_EGA, DEVICE_SVGA}) {
        EXPECT_EQ(start_graphics(kind), ERROR_MODE_START) << kind;
        EXPECT_EQ(graphics_device().device_kind, DEVICE_NONE);
        EXPECT_EQ(graphics_device().graphics_on, 0);
        // Reading the code also clears it, so each kind has to record its own failure.
        EXPECT_EQ(get_last_error(), ERROR_MODE_START);
    }
    graphics_device() = saved;
}

TEST(GraphicsDevice, RefusedDriverLeavesTheCodeOnceAndChangesNothing) {
    GraphicsDevice saved = graphics_device();
    graphics_device() = GraphicsDevice{};
    static const unsigned char not_a_driver[16] = {};
    // Sets the image directly instead of calling link_egavga_driver, so the start fails on the
    // driver and not on the kind.
    graphics_device().driver_image = not_a_driver;
    EXPECT_EQ(start_graphics(DEVICE_VGA), ERROR_DRIVER_REFUSED);
    EXPECT_EQ(graphics_device().device_kind, DEVICE_NONE);
    EXPECT_EQ(graphics_device().graphics_on, 0);
    EXPECT_EQ(get_last_error(), ERROR_DRIVER_REFUSED);
    // The first read handed over the code and cleared it, so the second gives 0.
    EXPECT_EQ(get_last_error(), 0);
    graphics_device() = saved;
}

TEST(GraphicsDevice, LeavingTwiceOrBeforeStartDoesNothing) {
    GraphicsDevice saved = graphics_device();
    graphics_device() = GraphicsDevice{};
    leave_graphics_mode();
    close_graphics();
    EXPECT_EQ(graphics_device().graphics_on, 0);
    graphics_device() = saved;
}

using GraphicsDeviceDeathTest = ::testing::Test;

TEST_F(GraphicsDeviceDeathTest, FatalMessageGoesToStandardErrorWithStatusOne) {
    struct Case {
        const char* message;
        const char* pattern;
    } cases[] = {
        {MSG_SWITCH_NOT_SELECTED, "\r\nFatal error: Switch not selected!\r\n"},
        {MSG_HGC_NOT_LINKED, "\r\nFatal error: HGC device not linked!\r\n"},
        {MSG_EGA_NOT_LINKED, "\r\nFatal error: EGA device not linked!\r\n"},
        {MSG_VGA_NOT_LINKED, "\r\nFatal error: VGA device not linked!\r\n"},
        {MSG_SVGA_NOT_LINKED, "\r\nFatal error: SVGA device not linked!\r\n"},
    };
    for (const auto& c : cases) {
        // The exact wording and line ends are compared here, because the pattern given to
        // EXPECT_EXIT only looks for "Fatal error" somewhere in the output.
        EXPECT_STREQ(c.message, c.pattern);
        EXPECT_EXIT(
            {
                link_egavga_driver();
                start_graphics(DEVICE_VGA);
                fatal_device_error(c.message, 1);
            },
            ::testing::ExitedWithCode(1), "Fatal error");
    }
}

TEST_F(GraphicsDeviceDeathTest, FatalErrorLeavesGraphicsModeBeforeExiting) {
    // The check runs at the exit: by then the text mode is back.
    EXPECT_EXIT(
        {
            std::atexit([] { std::fprintf(stderr, "active=%d", bgi::graphics_active() ? 1 : 0); });
            link_egavga_driver();
            start_graphics(DEVICE_VGA);
            fatal_device_error(MSG_VGA_NOT_LINKED, 1);
        },
        ::testing::ExitedWithCode(1),
        std::string("VGA device not linked!") + DEATH_CRLF + "active=0");
}

} // namespace
