// Starting the console in a test as the program starts it, and putting the
// windows and the screen back to their state after the start.
#pragma once

#include <cstring>

#include "console/device_ops.h"
#include "console/font_data.h"
#include "console/glyph_attributes.h"
#include "console/glyphs.h"
#include "console/text_window.h"
#include "gfx/graphics_device.h"
#include "platform/keyboard.h"
#include "platform/surface.h"

inline void start_console_once() {
    static bool started = false;
    if (started) return;
    console::register_all_device_ops();
    gfx::link_egavga_driver();
    console::init_console(gfx::start_graphics, gfx::DEVICE_VGA, &console::BUILTIN_HANGUL_FONT,
                          console::BUILTIN_ASCII_FONT);
    console::select_device_kind_all(gfx::DEVICE_EGA);
    gfx::get_last_error();
    started = true;
}

// Base window current, white on black, no pushed windows or attributes, a
// black screen and an empty key buffer.
inline void reset_console() {
    while (console::window_stack_depth() > 0) console::pop_window();
    console::set_current_window(console::base_window());
    console::reset_glyph_attributes();
    console::base_window().fg = 15;
    console::base_window().bg = 0;
    std::memset(platform::screen().pixels, 0, sizeof platform::screen().pixels);
    platform::clear_key_buffer();
}
