// Putting make mode back as it is when the program is loaded: nothing
// changed, the editor menu's cursor and the password count at 0, the map's
// placement list at its top, the picture editor's cursor, colour and slot
// at their start, make mode not active, no event cell open, and no title
// preview handed in (the shell hands it in again at start-up).
#pragma once

namespace editor {

void reset_state();

// The parts, each defined beside the values it resets.
namespace detail {
void reset_recovery_file();
void reset_editor_hooks();
} // namespace detail

} // namespace editor
