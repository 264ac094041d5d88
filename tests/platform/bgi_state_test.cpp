/*
 * Checks the state that starting a graphics mode sets up, which drivers and modes are refused, and
 * that a refused setting changes nothing. The colour, viewport, fill and screen belong to the
 * library as a whole and not to an object, so tests that depend on them begin with a new
 * initgraph. Errors come back through graphresult, which clears the result as it returns it, so
 * each one can be read once. Drawn pixels are checked through getpixel or directly in
 * platform::screen().
 */
#include <gtest/gtest.h>

#include "platform/bgi/bgi.h"
#include "platform/host/surface.h"

namespace {

// driver and mode are copies, so what initgraph writes back through the pointers does not reach
// the caller. The returned result has already been cleared by this read.
int start(int driver, int mode) {
    bgi::initgraph(&driver, &mode, "");
    return bgi::graphresult();
}

TEST(BgiMode, InitgraphSetsTheVgaModeAndItsDefaults) {
    // The colour, the viewport and a pixel are spoiled first, so the defaults checked below can
    // come only from initgraph.
    bgi::setcolor(3);
    bgi::setviewport(10, 10, 20, 20, 0);
    platform::screen().pixels[7][7] = 9;
    ASSERT_EQ(start(bgi::VGA, bgi::VGAHI), bgi::grOk);
    EXPECT_TRUE(bgi::graphics_active());
    EXPECT_EQ(bgi::getmaxx(), 639);
    EXPECT_EQ(bgi::getmaxy(), 479);
    EXPECT_EQ(bgi::getmaxcolor(), 15);
    EXPECT_EQ(bgi::getcolor(), 15);
    EXPECT_EQ(bgi::getbkcolor(), 0);
    EXPECT_EQ(platform::screen().pixels[7][7], 0) << "the mode start clears the screen";
    // The viewport is the whole screen again, clipping on.
    bgi::putpixel(639, 479, 5);
    bgi::putpixel(640, 100, 5);
    EXPECT_EQ(bgi::getpixel(639, 479), 5u);
    EXPECT_EQ(bgi::getpixel(0, 0), 0u);
    int xasp = 0, yasp = 0;
    bgi::getaspectratio(&xasp, &yasp);
    EXPECT_EQ(xasp, yasp);
}

TEST(BgiMode, DetectChoosesVgaHiAndOtherModesAreRefused) {
    // With DETECT the mode passed in does not count: 99 goes in and VGAHI comes back.
    int driver = bgi::DETECT, mode = 99;
    bgi::initgraph(&driver, &mode, nullptr);
    EXPECT_EQ(bgi::graphresult(), bgi::grOk);
    EXPECT_EQ(driver, bgi::VGA);
    EXPECT_EQ(mode, bgi::VGAHI);

    struct Case {
        int driver, mode, result;
    } cases[] = {
        {bgi::VGA, bgi::VGALO, bgi::grInvalidMode},
        {bgi::VGA, 7, bgi::grInvalidMode},
        {3, bgi::VGAHI, bgi::grInvalidDriver},
        {-5, bgi::VGAHI, bgi::grInvalidDriver},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(start(c.driver, c.mode), c.result) << c.driver << "/" << c.mode;
        EXPECT_EQ(bgi::graphresult(), bgi::grOk) << "graphresult clears the result";
    }
    bgi::initgraph(nullptr, nullptr, "");
    EXPECT_LT(bgi::graphresult(), 0);
}

TEST(BgiMode, OnlyTheLinkedDriverImageIsAccepted) {
    EXPECT_GE(bgi::registerfarbgidriver(bgi::EGAVGA_DRIVER_IMAGE), 0);
    EXPECT_EQ(bgi::graphresult(), bgi::grOk);

    static const unsigned char zeros[16] = {};
    unsigned char wrong_name[bgi::EGAVGA_DRIVER_IMAGE_SIZE];
    for (size_t i = 0; i < sizeof wrong_name; ++i) wrong_name[i] = bgi::EGAVGA_DRIVER_IMAGE[i];
    // One flipped bit in an otherwise exact copy must be enough for a refusal.
    wrong_name[8] ^= 0x20;
    const void* refused[] = {nullptr, zeros, wrong_name};
    for (const void* image : refused) {
        EXPECT_EQ(bgi::registerfarbgidriver(image), bgi::grInvalidDriver);
        EXPECT_EQ(bgi::graphresult(), bgi::grInvalidDriver);
        EXPECT_EQ(bgi::graphresult(), bgi::grOk);
    }
}

TEST(BgiMode, TextModeEndsTheGraphicsScreen) {
    ASSERT_EQ(start(bgi::VGA, bgi::VGAHI), bgi::grOk);
    bgi::restorecrtmode();
    EXPECT_FALSE(bgi::graphics_active());
    // Closing is repeated after text mode is already back, so closegraph must tolerate having no
    // graphics screen to end.
    bgi::closegraph();
    bgi::closegraph();
    EXPECT_FALSE(bgi::graphics_active());
    ASSERT_EQ(start(bgi::VGA, bgi::VGAHI), bgi::grOk);
    bgi::closegraph();
    EXPECT_FALSE(bgi::graphics_active());
}

TEST(BgiMode, RefusedSettingsLeaveTheStateAlone) {
    ASSERT_EQ(start(bgi::VGA, bgi::VGAHI), bgi::grOk);
    struct Viewport {
        int l, t, r, b;
    } bad[] = {{-1, 0, 10, 10}, {0, -1, 10, 10}, {0, 0, 640, 10},
               {0, 0, 10, 480}, {5, 0, 4, 10},   {0, 5, 10, 4}};
    // Edges are inclusive, so 640 and 480 lie one past the screen, and a right or bottom edge may
    // not come before its opposite.
    for (const Viewport& v : bad) {
        bgi::setviewport(v.l, v.t, v.r, v.b, 1);
        EXPECT_EQ(bgi::graphresult(), bgi::grError);
    }
    bgi::putpixel(0, 0, 7);
    EXPECT_EQ(platform::screen().pixels[0][0], 7) << "the viewport is still the whole screen";

    bgi::setaspectratio(0, 10);
    bgi::setaspectratio(10, -1);
    EXPECT_EQ(bgi::graphresult(), bgi::grError);
    int xasp = 0, yasp = 0;
    bgi::getaspectratio(&xasp, &yasp);
    // Either refused pair would show here if stored: (0, 10) leaves xasp at 0, and (10, -1) makes
    // the two unequal.
    EXPECT_GT(xasp, 0);
    EXPECT_EQ(xasp, yasp);

    bgi::setfillstyle(bgi::SOLID_FILL, 6);
    bgi::setfillstyle(12, 2);
    EXPECT_EQ(bgi::graphresult(), bgi::grError);
    // The corners are inclusive, so this bar is one pixel. Colour 6 shows that the refused call
    // did not store its colour 2 either.
    bgi::bar(1, 1, 1, 1);
    EXPECT_EQ(platform::screen().pixels[1][1], 6);
}

} // namespace
