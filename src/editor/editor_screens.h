// The editor screens reached from the editor menu. Each returns to the menu
// when the author leaves it.
#pragma once

namespace editor {

void run_map_editor();       // map_editor.cpp
void run_item_editor();      // item_editor.cpp
void run_enemy_editor();     // enemy_editor.cpp
void run_map_event_editor(); // map_event_editor.cpp
void run_hero_editor();      // hero_editor.cpp
void run_title_editor();     // title_editor.cpp
void run_training_editor();  // training_editor.cpp
void run_command_editor();   // command_editor.cpp
void run_picture_editor();   // picture_editor.cpp

} // namespace editor
