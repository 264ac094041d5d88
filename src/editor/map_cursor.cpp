#include "editor/map_cursor.h"

#include "input/key_codes.h"
#include "widgets/shapes.h"

namespace editor {

void draw_map_cursor(const MapCursor& c, int colour) {
    widgets::outline(10 * c.x - 2, 10 * c.y - 2, 10 * c.x + 8, 10 * c.y + 8, colour);
}

bool move_map_cursor(MapCursor& c, int16_t key) {
    switch (key) {
    case input::KEY_UP:
        if (c.y > MapCursor::MIN) --c.y;
        return true;
    case input::KEY_DOWN:
        if (c.y < MapCursor::MAX) ++c.y;
        return true;
    case input::KEY_LEFT:
        if (c.x > MapCursor::MIN) --c.x;
        return true;
    case input::KEY_RIGHT:
        if (c.x < MapCursor::MAX) ++c.x;
        return true;
    default:
        return false;
    }
}

} // namespace editor
