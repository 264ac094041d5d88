// The cursor over the map overview that the map editor and the map-event
// editor share: a square outline on the 10-pixel grid of the overview drawn
// at (100, 100), moved by the arrow keys within the map.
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

void draw_map_cursor(const MapCursor& c, int colour);

// An arrow key moves the cursor one cell, stopping at the edges of the map.
// False for any other key.
bool move_map_cursor(MapCursor& c, int16_t key);

} // namespace editor
