// The hero's start values and the game settings, including the edit
// password, as one form walked top to bottom.
#pragma once

namespace editor {

// Blanks a text row (80 cells) in the current colours, from both ends toward
// the middle.
void wipe_row(int row);

} // namespace editor
