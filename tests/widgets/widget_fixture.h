// The screen as the program sets it up (graphics mode, the built-in fonts,
// the base window current), an empty keyboard buffer fed with key words by
// the test, a recorder of positioned console text, and a watchdog that ends
// a test that waits for a key it was never given.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>

#include "console/console_start.h"
#include "console/text_window.h"
#include "input/key_codes.h"
#include "platform/keyboard.h"
#include "support/keys.h"
#include "support/screen_probe.h"
#include "support/text.h"

namespace widget_test {

using namespace test_support;

class WidgetTest : public ::testing::Test {
  protected:
    void SetUp() override {
        console::start_graphics_and_console(); // as the program starts it
        g_texts.clear();
        console::set_transcript_sink(&TEXT_RECORDER);
        ::alarm(20); // a widget waiting on an empty buffer would wait forever
    }
    void TearDown() override {
        ::alarm(0);
        EXPECT_EQ(platform::key_buffer_size(), 0) << "keys left unread";
    }
};

} // namespace widget_test
