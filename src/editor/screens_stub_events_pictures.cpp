// Placeholders until the map-event and picture editors land.
#include "editor/editor_screens.h"

namespace editor {
void run_map_event_editor() {}
void run_picture_editor() {}
} // namespace editor
