// Placeholders until the hero, title, training and command-word editors land.
#include "editor/editor_screens.h"

namespace editor {
void run_hero_editor() {}
void run_title_editor() {}
void run_training_editor() {}
void run_command_editor() {}
} // namespace editor
