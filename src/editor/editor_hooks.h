// What make mode needs from the program shell, which sits above it: the
// shell hands its functions in here at start-up. Unset, nothing is shown.
#pragma once

namespace editor {

using PreviewFn = void (*)();

// The title screen followed by the ending screen, as play mode shows them.
void set_title_preview(PreviewFn preview);
void preview_title_and_ending();

} // namespace editor
