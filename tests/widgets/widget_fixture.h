// The screen as the program sets it up (graphics mode, the built-in fonts,
// the base window current), an empty keyboard buffer fed with key words by
// the test, a recorder of positioned console text, and a watchdog that ends
// a test that waits for a key it was never given.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "common/johab.h"
#include "console/device_ops.h"
#include "console/font_data.h"
#include "console/glyph_attributes.h"
#include "console/glyphs.h"
#include "console/text_window.h"
#include "console_start.h"
#include "gfx/graphics_device.h"
#include "input/key_codes.h"
#include "platform/keyboard.h"
#include "platform/surface.h"
#include "screen_probe.h"

namespace widget_test {

// Console key codes as the keyboard buffer holds them: a character code,
// or 256 + scan code for an extended key.
inline platform::KeyPress key_word(int code) {
    if (code >= 256) return {static_cast<uint16_t>((code - 256) << 8), 0, true};
    return {static_cast<uint16_t>(code), 0, true};
}
inline void push_keys(std::initializer_list<int> codes) {
    for (int c : codes) platform::push_key(key_word(c));
}
inline void push_text(const std::string& text) {
    for (unsigned char c : text) platform::push_key(key_word(c));
}

class WidgetTest : public ::testing::Test {
  protected:
    void SetUp() override {
        start_console_once(); // as the program starts it
        reset_console();
        g_texts.clear();
        console::set_transcript_sink(&TEXT_RECORDER);
        ::alarm(20); // a widget waiting on an empty buffer would wait forever
    }
    void TearDown() override {
        ::alarm(0);
        console::set_transcript_sink(nullptr);
        EXPECT_EQ(platform::key_buffer_size(), 0) << "keys left unread";
        platform::clear_key_buffer();
    }
};

} // namespace widget_test
