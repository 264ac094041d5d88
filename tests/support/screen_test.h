// A test on the program's screen as it starts it (graphics mode, the
// built-in fonts, the base window current), with positioned console text
// recorded in g_texts, a watchdog that ends a test waiting for a key it was
// never given, and the check at the end that every key given was read.
#pragma once

#include <gtest/gtest.h>

#include "console/console_start.h"
#include "console/text_window.h"
#include "platform/host/keyboard.h"
#include "support/screen_probe.h"
#include "support/watchdog.h"

namespace test_support {

class ScreenTest : public ::testing::Test {
  protected:
    explicit ScreenTest(unsigned watchdog_seconds = 20) : watchdog_seconds_(watchdog_seconds) {}
    void SetUp() override {
        console::start_graphics_and_console(); // as the program starts it
        g_texts.clear();
        console::set_transcript_sink(&TEXT_RECORDER);
        arm_watchdog(watchdog_seconds_); // a read on an empty buffer would wait forever
    }
    void TearDown() override {
        disarm_watchdog();
        EXPECT_EQ(platform::key_buffer_size(), 0) << "keys left unread";
    }

  private:
    unsigned watchdog_seconds_;
};

} // namespace test_support
