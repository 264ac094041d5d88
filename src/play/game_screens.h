// The title and ending screens of a game belong to the program shell, which
// builds on play mode; the shell hands them in here at start-up so that play
// mode can show them without depending on it. Unset, nothing is shown.
#pragma once

namespace play {

using ScreenFn = void (*)();

void set_game_screens(ScreenFn title, ScreenFn ending);
void show_game_title();
void show_game_ending();

} // namespace play
