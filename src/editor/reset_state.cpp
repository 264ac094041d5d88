/*
 * Clears the editor's shared variables directly, then has two detail functions reset the recovery
 * file and hook values kept elsewhere.
 */
#include "editor/reset_state.h"

#include "editor/editor_state.h"
#include "editor/map_editor.h"
#include "editor/picture_editor.h"

namespace editor {

void reset_state() {
    edit_changed = 0;
    editor_menu_cursor = 0;
    password_failures = 0;
    placement_top = 0;
    picture_editor = PictureEditorState{};
    detail::reset_recovery_file();
    detail::reset_editor_hooks();
}

} // namespace editor
