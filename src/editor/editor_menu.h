// The editor menu: twelve entries, from which every editor screen is
// reached, the definitions are saved and make mode is left.
#pragma once

#include <cstdint>

namespace editor {

constexpr int EDITOR_MENU_COUNT = 12;

enum EditorMenuEntry : int16_t {
    MENU_MAP = 0,
    MENU_ITEMS = 1,
    MENU_ENEMIES = 2,
    MENU_MAP_EVENTS = 3,
    MENU_ENEMY_EVENTS = 4, // offered, does nothing
    MENU_HERO = 5,
    MENU_TITLE = 6,
    MENU_TRAINING = 7,
    MENU_PICTURES = 8,
    MENU_COMMANDS = 9,
    MENU_SAVE = 10,
    MENU_LEAVE = 11,
};

extern const char* const EDITOR_MENU_ITEMS[EDITOR_MENU_COUNT];
extern const char* const LEAVE_ANSWERS[2];

// Shows the menu and runs the chosen entries until the author leaves.
void run_editor_menu();

// The menu's save: the definitions into the data image, the image into the
// data file, and nothing left unsaved (unless the file could not be written).
void save_definitions();

// Leaving: asks whether to save when something changed (any answer but the
// second saves). A save the file does not take goes to the recovery file.
void leave_make_mode();

} // namespace editor
