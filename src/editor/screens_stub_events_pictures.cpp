// Placeholder until the map-event editor lands.
#include "editor/editor_screens.h"

namespace editor {
void run_map_event_editor() {}
} // namespace editor
