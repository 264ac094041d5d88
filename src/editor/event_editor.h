// The event editor: the effects of one place's event (speech, increases,
// switches, items gained, shop, training, moving the hero, deleting the
// event, ending the game), edited in the place buffer as a list of 23 lines.
#pragma once

#include <cstdint>

namespace editor {

constexpr int EVENT_LINES = 23;

// The list of the event in the place buffer; returns on ESC.
void run_event_editor();

// Edits the field of list line 0..22.
void edit_event_field(int line);

// Shows list line `line` inverted while a key is read; returns the key.
int16_t highlight_and_read_key(int line);

// The pick list of the 60 item names at the cell: Enter stores the chosen
// item in `slot`, DEL stores -1 (none), ESC keeps it.
void choose_item(int col, int row, int8_t& slot);

} // namespace editor
