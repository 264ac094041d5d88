/*
 * Copies a rectangle of the screen into memory and puts it back at the same place, once.
 */
#include "widgets/saved_area.h"

#include "gfx/drawing_surface.h"

namespace widgets {

SavedArea save_area(int left, int top, int right, int bottom) {
    SavedArea a;
    a.left = left;
    a.top = top;
    a.pixels.resize(gfx::imagesize(left, top, right, bottom));
    gfx::getimage(left, top, right, bottom, a.pixels.data());
    return a;
}

void restore_area(SavedArea& area) {
    if (!area.held()) return;
    gfx::putimage(area.left, area.top, area.pixels.data(), gfx::COPY_PUT);
    // Emptying the buffer makes held() false, so a second restore draws nothing; clear alone would
    // keep the memory reserved.
    area.pixels.clear();
    area.pixels.shrink_to_fit();
}

} // namespace widgets
