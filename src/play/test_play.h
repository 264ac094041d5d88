// Test play: the game as make mode has it in memory, unsaved edits and
// all, played from a chosen cell straight away (no title screen), and then
// everything handed back as it was. Nothing is written to the data file on
// the way in or out; a game saved meanwhile is an ordinary save game.
#pragma once

namespace play {

// Plays from the 0-based cell (column, row), the hero arriving there with
// the game's start numbers, to the end of the game: the quit command, a
// defeat or the ending. The data image, the definitions, the place buffer,
// the current text window and the colour slot are then as they were, also
// when the program ends in the middle of it. False, with nothing played,
// when there is no memory for the copy.
bool run_test_play(int column, int row);

// True while a test play is running (the window title says so).
bool test_play_active();

} // namespace play
