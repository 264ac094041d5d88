/*
 * Draws shapes and Johab text into an image of one colour number a pixel. Frames, lines and text
 * are all made of filled rectangles, and fill sets its pixels through put, so clipping happens in
 * that one place. Text gets its glyphs from the console's fonts, which are installed on first use.
 * enlarged works on a finished image and makes a bigger copy.
 */
#include "tool/poster_canvas.h"

#include <cstdlib>

#include "console/font_data.h"
#include "console/glyphs.h"

namespace tool {

namespace {

// The glyph tables are read through the base window, as the console does.
void install_fonts() {
    static bool done = false;
    if (done) return;
    console::set_hangul_font(&console::BUILTIN_HANGUL_FONT);
    console::set_ascii_font(console::BUILTIN_ASCII_FONT);
    done = true;
}

} // namespace

Canvas::Canvas(int width, int height, uint8_t colour)
    : image{width, height, std::vector<uint8_t>(static_cast<size_t>(width * height), colour)} {}

// Pixels outside the image are dropped, so a caller may let a shape or a text hang over the edge.
void Canvas::put(int x, int y, uint8_t colour) {
    if (x < 0 || y < 0 || x >= image.width || y >= image.height) return;
    image.pixels[static_cast<size_t>(y * image.width + x)] = colour;
}

void Canvas::fill(int x, int y, int w, int h, uint8_t colour) {
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i) put(i, j, colour);
}

void Canvas::frame(int x, int y, int w, int h, uint8_t colour) {
    fill(x, y, w, 1, colour);
    fill(x, y + h - 1, w, 1, colour);
    fill(x, y, 1, h, colour);
    fill(x + w - 1, y, 1, h, colour);
}

void Canvas::line(int x0, int y0, int x1, int y1, uint8_t colour, int thickness, int dash) {
    const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
    // Bresenham's method, with dy kept negative so that one error term serves all directions. From
    // (0, 0) to (3, 1) it visits (0, 0), (1, 0), (2, 1) and (3, 1).
    int err = dx + dy;
    for (int step = 0;; ++step) {
        // With a dash of 6, steps 0 to 5 are drawn and 6 to 11 left out. The squares of a thick
        // line reach into the gap and make it look shorter.
        if (dash <= 0 || step / dash % 2 == 0)
            fill(x0 - thickness / 2, y0 - thickness / 2, thickness, thickness, colour);
        if (x0 == x1 && y0 == y1) break;
        // Kept from before either move, as both tests must see the same error; that lets one step
        // go diagonally.
        const int e2 = 2 * err;
        if (e2 >= dy) err += dy, x0 += sx;
        if (e2 <= dx) err += dx, y0 += sy;
    }
}

int text_width(std::string_view johab, int scale) {
    int w = 0;
    for (size_t i = 0; i < johab.size();) {
        // The same rule as in Canvas::text, or centred texts and badge boxes would not fit what is
        // drawn. A lead byte at the very end has no partner and counts as a single 8-pixel
        // character.
        const bool wide = static_cast<uint8_t>(johab[i]) >= 0x80 && i + 1 < johab.size();
        w += (wide ? 16 : 8) * scale;
        i += wide ? 2 : 1;
    }
    return w;
}

int Canvas::text(int x, int y, std::string_view johab, uint8_t colour, int scale) {
    install_fonts();
    const int start = x;
    const auto plot = [&](const uint8_t* rows, int bytes_per_row) {
        for (int r = 0; r < 16; ++r)
            for (int c = 0; c < 8 * bytes_per_row; ++c)
                if (rows[r * bytes_per_row + c / 8] & (0x80 >> (c % 8)))
                    fill(x + c * scale, y + r * scale, scale, scale, colour);
    };
    for (size_t i = 0; i < johab.size();) {
        const auto lead = static_cast<uint8_t>(johab[i]);
        if (lead >= 0x80 && i + 1 < johab.size()) {
            uint8_t glyph[console::WIDE_GLYPH_BYTES];
            // A pair without a glyph draws nothing but still moves x on, which keeps the width
            // equal to text_width.
            if (console::build_double_glyph(lead, static_cast<uint8_t>(johab[i + 1]), glyph) == 0)
                plot(glyph, 2);
            x += 16 * scale;
            i += 2;
        } else {
            if (const uint8_t* glyph = console::find_single_glyph(lead)) plot(glyph, 1);
            x += 8 * scale;
            i += 1;
        }
    }
    return x - start;
}

ColourImage enlarged(const ColourImage& image, int factor) {
    ColourImage out{image.width * factor, image.height * factor, {}};
    out.pixels.resize(static_cast<size_t>(out.width * out.height));
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x)
            out.pixels[static_cast<size_t>(y * out.width + x)] =
                image.pixels[static_cast<size_t>((y / factor) * image.width + x / factor)];
    return out;
}

} // namespace tool
