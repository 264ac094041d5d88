// A colour-number canvas with the few drawing operations the map poster
// needs, and text in the program's 8 x 16 and 16 x 16 Johab glyphs.
#pragma once

#include <cstdint>
#include <string_view>

#include "tool/indexed_png.h"

namespace tool {

struct Canvas {
    ColourImage image;

    Canvas(int width, int height, uint8_t colour);
    void put(int x, int y, uint8_t colour);
    void fill(int x, int y, int w, int h, uint8_t colour);
    void frame(int x, int y, int w, int h, uint8_t colour);
    // dash > 0: dash pixels drawn, dash left out, in turn.
    void line(int x0, int y0, int x1, int y1, uint8_t colour, int thickness, int dash = 0);

    // Johab text at (x, y), its top left; each font pixel drawn as a
    // scale x scale square. Returns the width drawn.
    int text(int x, int y, std::string_view johab, uint8_t colour, int scale = 1);
};

// The width text would take.
int text_width(std::string_view johab, int scale = 1);

// The 2x enlargement used for printing (pixels stay sharp).
ColourImage enlarged(const ColourImage& image, int factor);

} // namespace tool
