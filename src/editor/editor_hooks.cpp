/*
 * Holds one function pointer that the shell fills in and the editor calls, doing nothing while it
 * is null.
 */
#include "editor/editor_hooks.h"

#include "editor/reset_state.h"

namespace editor {

namespace {
PreviewFn title_preview = nullptr;
} // namespace

void set_title_preview(PreviewFn preview) {
    title_preview = preview;
}

void preview_title_and_ending() {
    if (title_preview) title_preview();
}

namespace detail {
void reset_editor_hooks() {
    title_preview = nullptr;
}
} // namespace detail

} // namespace editor
