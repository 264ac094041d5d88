// The program's screen and console started as at start-up, on a headless
// key script whose clock is virtual (waits cost no real time) and which
// hands a Space to every wait that finds the keyboard buffer empty, as a
// player pressing a key after an animation would. A test that waits more
// often than the script allows fails with ScriptEnded.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "console/console_start.h"
#include "console/text_window.h"
#include "data/globals.h"
#include "input/key_codes.h"
#include "platform/host/clock.h"
#include "platform/host/host.h"
#include "platform/host/keyboard.h"
#include "shell/start_up.h"
#include "support/keys.h"
#include "support/screen_probe.h"
#include "support/screen_test.h"
#include "support/text.h"

namespace shell_test {

using namespace test_support;

class ShellTest : public ScreenTest {
  protected:
    void SetUp() override {
        std::string spaces;
        for (int i = 0; i < 40; ++i) spaces += "<Space>";
        start_script(spaces);
        ScreenTest::SetUp();
    }
};

} // namespace shell_test
