// The map editor: paths and walls of the 20 x 20 map, the place names, and
// which cells the enemy placement records stand on. Also the map overview
// drawing the event editor shows.
#pragma once

#include <cstdint>

namespace editor {

void run_map_editor();

// The whole map with its top-left cell at the pixel: paths light green,
// walls red, 7 x 7 squares on a 10-pixel pitch.
void draw_map_overview(int left, int top);

// The five-line list of placement records at column 45, rows 12-16. Step 0
// shows it, 1 moves it one record up, 2 one record down. Returns the
// selected record, the one on the middle line (0-399).
constexpr int LIST_SHOW = 0, LIST_UP = 1, LIST_DOWN = 2;
int16_t show_placement_list(int step);

// Index of the placement record on the first line of the list (-2..397).
// Kept between visits of the editor.
extern int16_t placement_top;

// Lists the enemies placed on the cell (column x, row y, both 1-20) in a
// window, one per F1 press.
void list_enemies_at(int x, int y);

} // namespace editor
