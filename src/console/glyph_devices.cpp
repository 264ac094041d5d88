/*
 * Switches the current window between drawing profiles and keeps one text scale for all windows. A
 * profile gives the window pointers to device slots, not to routines, so a device kind selected
 * later takes effect without touching the window.
 */
#include "console/glyph_devices.h"

#include "common/le.h"
#include "console/reset_state.h"
#include "console/text_window.h"
#include "gfx/graphics_device.h"

namespace console {

const GlyphDevice OPAQUE_GLYPHS{&device_ops.blit_wide, &device_ops.blit_narrow, 8, 16};
const GlyphDevice SCALED_OPAQUE_GLYPHS{&device_ops.blit_wide_scaled, &device_ops.blit_narrow_scaled,
                                       8, 16};
const GlyphDevice TRANSPARENT_GLYPHS{&device_ops.blit_wide_transparent,
                                     &device_ops.blit_narrow_transparent, 8, 16};
const GlyphDevice SCALED_TRANSPARENT_GLYPHS{&device_ops.blit_wide_scaled_transparent,
                                            &device_ops.blit_narrow_scaled_transparent, 8, 16};

namespace {
TextScale g_scale;
bool g_enlarged = false; // set_text_scale has switched to the scaled profile
} // namespace

TextScale& text_scale() {
    return g_scale;
}

void set_glyph_device(const GlyphDevice& device) {
    if (gfx::graphics_device().device_kind == gfx::DEVICE_NONE) return;
    TextWindow& w = current_window();
    w.wide_blitter = device.wide;
    w.narrow_blitter = device.narrow;
    w.cell_width = device.cell_width;
    w.cell_height = device.cell_height;
}

void set_cell_scale(int horizontal, int vertical) {
    TextWindow& w = current_window();
    if (horizontal > 0) {
        g_scale.horizontal = common::wrap16(horizontal);
        // Multiplied in 64 bits so that a huge factor cannot overflow int before it is wrapped.
        w.cell_width = common::wrap16(8 * int64_t{horizontal});
    }
    if (vertical > 0) {
        g_scale.vertical = common::wrap16(vertical);
        w.cell_height = common::wrap16(16 * int64_t{vertical});
    }
}

void set_text_scale(int horizontal, int vertical) {
    // The scaled profile is loaded only on the way in; loading it again would put the cell back to
    // 8 x 16 and lose the size of an axis whose factor is 0.
    if (!g_enlarged) {
        set_glyph_device(SCALED_OPAQUE_GLYPHS);
        g_enlarged = true;
    }
    // One axis is enough: factors 2 and 1 give a 16 x 16 cell.
    if (horizontal >= 2 || vertical >= 2) {
        set_cell_scale(horizontal, vertical);
    } else {
        g_enlarged = false;
        set_glyph_device(OPAQUE_GLYPHS);
    }
}

namespace detail {
void reset_text_scale() {
    // The flag goes back with the factors, so the next set_text_scale loads the scaled profile
    // again.
    g_scale = TextScale{};
    g_enlarged = false;
}
} // namespace detail

} // namespace console
