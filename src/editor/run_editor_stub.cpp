#include "editor/run_editor.h"

namespace editor {

// Stands in for the editor menu until it is built: the main menu has already
// loaded the data file (creating it with its defaults), so make mode returns
// to the menu at once.
void run_editor() {}

} // namespace editor
