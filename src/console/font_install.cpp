/*
 * Puts fonts into the current window and starts the console on top of a graphics mode.
 * init_console asks for the base window before it sets the fonts, because the font setters write
 * to whichever window is current.
 */
#include "console/base_window.h"
#include "console/glyphs.h"
#include "console/text_window.h"
#include "gfx/graphics_device.h"

namespace console {

void set_hangul_font(const HangulFont* font) {
    TextWindow& w = current_window();
    w.hangul_font = font;
    w.initial_glyphs = font ? font->initial_glyphs : nullptr;
    w.medial_glyphs = font ? font->medial_glyphs : nullptr;
    w.final_glyphs = font ? font->final_glyphs : nullptr;
    // With a null font the set table is null too, and compose_hangul_glyph returns -1.
    w.set_table = font ? font->set_table : nullptr;
}

void set_ascii_font(const uint8_t* font) {
    current_window().ascii_font = font;
}

int16_t init_console(int16_t (*start_graphics)(int16_t), int16_t device_kind,
                     const HangulFont* hangul_font, const uint8_t* ascii_font) {
    const int16_t result = start_graphics(device_kind);
    // The console's side of a started mode: the base window covers the screen.
    if (result == 0) {
        const gfx::GraphicsDevice& dev = gfx::graphics_device();
        create_base_window(dev.max_x, dev.max_y);
    }
    // Also reached when the start fails; the fonts then go to the window already current.
    set_hangul_font(hangul_font);
    set_ascii_font(ascii_font);
    return result;
}

} // namespace console
