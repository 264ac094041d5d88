/*
 * Brings up graphics and console in a fixed order: routines are registered first, because
 * selecting copies whatever entry the kind holds.
 */
#include "console/console_start.h"

#include "console/device_ops.h"
#include "console/font_data.h"
#include "console/glyphs.h"
#include "gfx/graphics_device.h"

namespace console {

void start_graphics_and_console() {
    register_all_device_ops();
    gfx::link_egavga_driver();
    init_console(gfx::start_graphics, gfx::DEVICE_VGA, &BUILTIN_HANGUL_FONT, BUILTIN_ASCII_FONT);
    // Only the EGA entries were registered; the VGA kind still has stubs.
    select_device_kind_all(gfx::DEVICE_EGA);
    gfx::get_last_error();
}

} // namespace console
