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

} // namespace editor
