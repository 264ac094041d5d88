// The program's screen and console started as at start-up, on a headless
// host whose clock is virtual (waits cost no real time) and whose key script
// hands a Space to every wait that finds the keyboard buffer empty, as a
// player pressing a key after an animation would. A test that waits more
// often than the script allows fails with the quit request the end throws.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <initializer_list>
#include <string>
#include <vector>

#include "common/johab.h"
#include "console/glyph_attributes.h"
#include "console/text_window.h"
#include "data/globals.h"
#include "input/key_codes.h"
#include "platform/clock.h"
#include "platform/host.h"
#include "platform/keyboard.h"
#include "platform/surface.h"
#include "screen_probe.h"
#include "shell/start_up.h"

namespace shell_test {

inline void start_headless_once() {
    static bool started = false;
    if (started) return;
    started = true;
    char path[] = "/tmp/glimmore-shell-keys-XXXXXX";
    const int fd = ::mkstemp(path);
    ::close(fd);
    std::string script;
    for (int i = 0; i < 40; ++i) script += "<Space>";
    std::ofstream(path) << script;
    platform::HostOptions o;
    o.headless = true;
    o.keys_file = path;
    if (platform::host_start(o) != platform::HostStart::ok) std::abort();
    std::remove(path);
    shell::start_graphics_and_console();
}

inline platform::KeyPress key_word(int code) {
    if (code >= 256) return {static_cast<uint16_t>((code - 256) << 8), 0, true};
    return {static_cast<uint16_t>(code), 0, true};
}
inline void push_keys(std::initializer_list<int> codes) {
    for (int c : codes) platform::push_key(key_word(c));
}

class ShellTest : public ::testing::Test {
  protected:
    void SetUp() override {
        start_headless_once();
        while (console::window_stack_depth() > 0) console::pop_window();
        console::set_current_window(console::base_window());
        console::reset_glyph_attributes();
        console::base_window().fg = 15;
        console::base_window().bg = 0;
        std::memset(platform::screen().pixels, 0, sizeof platform::screen().pixels);
        std::memset(&data::definitions, 0, sizeof data::definitions);
        platform::clear_key_buffer();
        g_texts.clear();
        console::set_transcript_sink(&TEXT_RECORDER);
        ::alarm(20);
    }
    void TearDown() override {
        ::alarm(0);
        console::set_transcript_sink(nullptr);
        EXPECT_EQ(platform::key_buffer_size(), 0) << "keys left unread";
        platform::clear_key_buffer();
    }
};

} // namespace shell_test
