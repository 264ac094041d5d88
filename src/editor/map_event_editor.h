// The map-event editor: a cursor over the map; Enter opens the event menu
// of the cell under it, where the event's conditions are edited in the
// definitions and its effects in the place buffer (the event editor).
#pragma once

namespace editor {

// run_map_event_editor() is declared with the other screens in editor_screens.h.

// The event menu of the cell in column and row 0..19. Loads the cell's place
// record into the place buffer and stores it back when the author leaves.
void edit_cell_event(int column, int row);

} // namespace editor
