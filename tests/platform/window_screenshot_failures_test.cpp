// F12's screenshot in the window, with each call of its write failing in
// turn (a full disk, a read-only file system, a failing device): the shots
// already there keep every byte, no new or temporary file stays behind, and
// the user is told in the title and on standard error. Run on SDL's dummy
// video driver, so no display is needed.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>

#include "platform/files/file_faults.h"
#include "platform/host/host.h"
#include "platform/host/window.h"
#include "support/env_guard.h"
#include "support/test_dir.h"
#include "support/write_faults.h"

using namespace platform;
using namespace write_faults;

namespace {

constexpr const char* PREVIOUS = "the shot taken before";

struct Outcome {
    std::string err, title;
};

// F12 pressed in an open window, with standard error kept.
Outcome press_f12(const Fault& fault) {
    EnvGuard env;
    env.set("SDL_VIDEODRIVER", "dummy");
    env.set("SDL_AUDIODRIVER", "dummy");
    // No desktop for a message box (the dummy driver opens none either).
    env.unset("DISPLAY");
    env.unset("WAYLAND_DISPLAY");
    HostOptions o;
    o.scale = 1;
    EXPECT_EQ(host_start(o), HostStart::ok);
    arm(fault, "shot0002.png");
    std::fflush(stderr);
    const int saved = ::dup(2);
    const int err = ::open("err.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ::dup2(err, 2);
    ::close(err);
    window::take_screenshot();
    std::fflush(stderr);
    ::dup2(saved, 2);
    ::close(saved);
    Outcome out{test_support::read_file("err.txt"), window::title()};
    std::remove("err.txt");
    set_file_fault_hook(nullptr);
    host_finish();
    return out;
}

TEST(WindowScreenshotControl, F12WritesTheNextFreeShotAndSaysSo) {
    TestDir dir;
    dir.write("shot0001.png", PREVIOUS);
    const Outcome o = press_f12(Fault{});
    EXPECT_EQ(dir.read("shot0001.png"), PREVIOUS);
    EXPECT_EQ(dir.read("shot0002.png").substr(1, 3), "PNG");
    EXPECT_NE(o.title.find("스크린샷 shot0002.png 저장"), std::string::npos) << o.title;
    EXPECT_NE(o.err.find("wrote"), std::string::npos) << o.err;
}

class WindowScreenshotFailures : public ::testing::TestWithParam<int> {};

TEST_P(WindowScreenshotFailures, KeepTheShotsLeaveNoTemporaryAndTellTheUser) {
    const Fault f = FAULTS[GetParam()];
    TestDir dir;
    dir.write("shot0001.png", PREVIOUS);
    const Outcome o = press_f12(f);
    EXPECT_EQ(dir.read("shot0001.png"), PREVIOUS);
    EXPECT_EQ(files_here(), std::set<std::string>{"shot0001.png"});
    EXPECT_NE(
        o.title.find("스크린샷을 저장하지 못했습니다: " + std::string(std::strerror(f.error))),
        std::string::npos)
        << o.title;
    EXPECT_NE(o.err.find("cannot write a screenshot"), std::string::npos) << o.err;
    EXPECT_NE(o.err.find(std::strerror(f.error)), std::string::npos) << o.err;
}

INSTANTIATE_TEST_SUITE_P(EveryCall, WindowScreenshotFailures,
                         ::testing::Range(0, static_cast<int>(std::size(FAULTS))),
                         [](const ::testing::TestParamInfo<int>& p) {
                             return fault_name(FAULTS[p.param]);
                         });

} // namespace
