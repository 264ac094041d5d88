// Make mode: the editor menu, entered from the main menu after the data file
// and the definitions have been loaded. Returns when the author leaves it.
#pragma once

namespace editor {

void run_editor();

} // namespace editor
