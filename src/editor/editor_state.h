// Make-mode values that live for the whole run of the program: they are not
// part of the data file and survive leaving and entering make mode again.
#pragma once

#include <cstdint>

namespace editor {

// 1 once an editor screen may have changed something; cleared only by a save.
extern int16_t edit_changed;
// The editor menu's highlighted entry (0-11); the menu reopens on it.
extern int16_t editor_menu_cursor;
// Wrong edit passwords so far; never reset while the program runs.
extern int16_t password_failures;

} // namespace editor
