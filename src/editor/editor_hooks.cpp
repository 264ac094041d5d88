/*
 * Holds two function pointers supplied from above, so make mode can call the shell without
 * including it; both calls test for null first, and the reset clears both.
 */
#include "editor/editor_hooks.h"

#include "editor/reset_state.h"

namespace editor {

namespace {
PreviewFn title_preview = nullptr;
TestPlayFn test_play = nullptr;
} // namespace

void set_title_preview(PreviewFn preview) {
    title_preview = preview;
}

void preview_title_and_ending() {
    if (title_preview) title_preview();
}

void set_test_play(TestPlayFn fn) {
    test_play = fn;
}

bool test_play_from(int column, int row) {
    return test_play && test_play(column, row);
}

namespace detail {
void reset_editor_hooks() {
    title_preview = nullptr;
    test_play = nullptr;
}
} // namespace detail

} // namespace editor
