// Placeholders until the map, item and enemy editors land.
#include "editor/editor_screens.h"

namespace editor {
void run_map_editor() {}
void run_item_editor() {}
void run_enemy_editor() {}
} // namespace editor
