// The colour numbers the widgets draw with, and shape helpers that set the
// drawing colour (or the solid fill) before each shape.
#pragma once

namespace widgets {

constexpr int BLACK = 0;
constexpr int BLUE = 1;
constexpr int CYAN = 3;
constexpr int RED = 4;
constexpr int LIGHT_GREY = 7;
constexpr int DARK_GREY = 8;
constexpr int LIGHT_BLUE = 9;
constexpr int LIGHT_CYAN = 11;
constexpr int YELLOW = 14;
constexpr int WHITE = 15;

// A solid bar, corners included.
void solid_bar(int left, int top, int right, int bottom, int colour);
// A one-pixel outline.
void outline(int left, int top, int right, int bottom, int colour);
void draw_line(int x1, int y1, int x2, int y2, int colour);

} // namespace widgets
