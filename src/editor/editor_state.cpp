/*
 * Gives make mode's shared values their storage, each starting at zero.
 */
#include "editor/editor_state.h"

namespace editor {

int16_t edit_changed = 0;
int16_t editor_menu_cursor = 0;
int16_t password_failures = 0;

} // namespace editor
