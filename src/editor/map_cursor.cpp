/*
 * Draws the map cursor, shows the cell under it and moves it by the arrow keys. The position is
 * kept in units of ten pixels, from which the outline, the cell index and the coordinates from 1
 * are derived. Moving does not redraw, so the caller erases the outline before a move and draws it
 * after.
 */
#include "editor/map_cursor.h"

#include "common/johab.h"
#include "console/text_window.h"
#include "data/globals.h"
#include "editor/field_text.h"
#include "input/key_codes.h"
#include "widgets/colours.h"
#include "widgets/shapes.h"
#include "widgets/text_field.h"

namespace editor {

void draw_map_cursor(const MapCursor& c, int colour) {
    // For x = 10 the sides lie at 98 and 108, in the gaps around the square at 100-106, so erasing
    // the outline spares the map.
    widgets::outline(10 * c.x - 2, 10 * c.y - 2, 10 * c.x + 8, 10 * c.y + 8, colour);
}

void show_cell_status(const MapCursor& c) {
    using common::literals::operator""_jo;
    // x = 12, y = 11 is cell 22, shown as number 23 with X 3 and Y 2.
    const int cell = c.cell();
    widgets::put_field_cell(PLACE_NAME_COL, PLACE_NAME_ROW, widgets::RED, widgets::YELLOW,
                            printable(data::definitions.place_names[cell]).text, PLACE_NAME_WIDTH);
    // Only a path can be entered in play, so any other byte shows as a wall.
    const bool path = data::definitions.map_cells[cell] == 1;
    widgets::set_colours(widgets::WHITE, widgets::BLUE);
    console::console_printf_cell(45, 7, "MAPNUM:%3d   X:%2d   Y:%2d   [%s]", cell + 1, c.x - 9,
                                 c.y - 9, path ? "길"_jo.c_str() : "벽"_jo.c_str());
}

bool move_map_cursor(MapCursor& c, int16_t key) {
    switch (key) {
    case input::KEY_UP:
        if (c.y > MapCursor::MIN) --c.y;
        // True at the edge as well: the key counts as used even when the cursor stays.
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
