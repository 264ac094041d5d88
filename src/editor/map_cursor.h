// What the map editor and the map-event editor share: the cursor over the
// map overview (a square outline on the 10-pixel grid of the overview drawn
// at (100, 100), moved by the arrow keys within the map) and the status of
// the cell under it.
#pragma once

#include <cstdint>

#include "data/counts.h"

namespace editor {

struct MapCursor {
    static constexpr int MIN = 10, MAX = 29; // screen units of ten pixels
    int16_t x = MIN, y = MIN;
    int cell() const { return y * data::MAP_SIZE + x - 210; }
    int column() const { return x - MIN; } // 0-19
    int row() const { return y - MIN; }    // 0-19
};

// The overview's top-left pixel, where the cursor's grid puts cell 0.
constexpr int OVERVIEW_LEFT = 10 * MapCursor::MIN, OVERVIEW_TOP = 10 * MapCursor::MIN;

// The place-name field beside the map.
constexpr int PLACE_NAME_COL = 56, PLACE_NAME_ROW = 8, PLACE_NAME_WIDTH = 20;

void draw_map_cursor(const MapCursor& c, int colour);

// The name of the cell under the cursor in its field, then its number, its
// coordinates and whether it is a path or a wall.
void show_cell_status(const MapCursor& c);

// An arrow key moves the cursor one cell, stopping at the edges of the map.
// False for any other key.
bool move_map_cursor(MapCursor& c, int16_t key);

} // namespace editor
