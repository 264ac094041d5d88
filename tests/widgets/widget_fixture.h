// The screen as the program sets it up (graphics mode, the built-in fonts,
// the base window current), an empty keyboard buffer fed with key words by
// the test, a recorder of positioned console text, and a watchdog that ends
// a test that waits for a key it was never given.
#pragma once

#include <gtest/gtest.h>

#include <cstring>

#include "console/console_start.h"
#include "console/text_window.h"
#include "input/key_codes.h"
#include "platform/host/keyboard.h"
#include "support/keys.h"
#include "support/screen_probe.h"
#include "support/screen_test.h"
#include "support/text.h"

namespace widget_test {

using namespace test_support;

using WidgetTest = ScreenTest;

} // namespace widget_test
