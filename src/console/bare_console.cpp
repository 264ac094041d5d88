/*
 * Brings the console to a known 640 by 480 starting state by filling in the device fields directly
 * and then rebuilding operations, windows and fonts.
 */
#include "console/bare_console.h"

#include "console/base_window.h"
#include "console/device_ops.h"
#include "console/glyph_attributes.h"
#include "console/text_window.h"
#include "gfx/graphics_device.h"

namespace console {

void start_bare_console(const HangulFont* hangul_font, const uint8_t* ascii_font) {
    gfx::GraphicsDevice& dev = gfx::graphics_device();
    dev.device_kind = gfx::DEVICE_VGA;
    dev.max_x = 639;
    dev.max_y = 479;
    dev.graphics_on = 1;
    reset_device_ops();
    register_all_device_ops();
    select_device_kind_all(gfx::DEVICE_EGA);
    while (window_stack_depth() > 0) pop_window();
    // The stack is empty by now, so repeated calls don't pile up windows.
    create_base_window(dev.max_x, dev.max_y);
    reset_glyph_attributes();
    set_hangul_font(hangul_font);
    set_ascii_font(ascii_font);
    set_window_scrolling(1);
    set_transcript_sink(nullptr);
}

} // namespace console
