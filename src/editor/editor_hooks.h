// What make mode needs from the program shell, which sits above it: the
// shell hands its functions in here at start-up. Unset, nothing is shown.
#pragma once

namespace editor {

using PreviewFn = void (*)();

// The title screen followed by the ending screen, as play mode shows them.
void set_title_preview(PreviewFn preview);
void preview_title_and_ending();

// Test play of the game in memory from a 0-based cell, handing make mode's
// memory back as it was; false when nothing was played.
using TestPlayFn = bool (*)(int column, int row);
void set_test_play(TestPlayFn test_play);
bool test_play_from(int column, int row);

} // namespace editor
