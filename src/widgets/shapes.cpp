/*
 * Draws bars, outlines and lines through the graphics library. Each helper leaves its colour set
 * in the library, so later direct drawing must choose its own.
 */
#include "widgets/shapes.h"

#include "gfx/drawing_surface.h"

namespace widgets {

void solid_bar(int left, int top, int right, int bottom, int colour) {
    gfx::setfillstyle(gfx::SOLID_FILL, colour);
    gfx::bar(left, top, right, bottom);
}

void outline(int left, int top, int right, int bottom, int colour) {
    gfx::setcolor(colour);
    gfx::rectangle(left, top, right, bottom);
}

void draw_line(int x1, int y1, int x2, int y2, int colour) {
    gfx::setcolor(colour);
    gfx::line(x1, y1, x2, y2);
}

} // namespace widgets
