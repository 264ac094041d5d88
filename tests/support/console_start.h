// Starting the console in a test as the program starts it: the EGA glyph
// routines, the linked driver, the 640 x 480 mode with the built-in fonts.
// Each test starts it afresh after the reset before it.
#pragma once

#include "console/device_ops.h"
#include "console/font_data.h"
#include "console/glyphs.h"
#include "console/text_window.h"
#include "gfx/graphics_device.h"

namespace test_support {

inline void start_console() {
    console::register_all_device_ops();
    gfx::link_egavga_driver();
    console::init_console(gfx::start_graphics, gfx::DEVICE_VGA, &console::BUILTIN_HANGUL_FONT,
                          console::BUILTIN_ASCII_FONT);
    console::select_device_kind_all(gfx::DEVICE_EGA);
    gfx::get_last_error();
}

} // namespace test_support
