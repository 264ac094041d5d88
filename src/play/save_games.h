// Starting a game, and saving and restoring one through the file dialogs.
#pragma once

namespace play {

enum GameStart : int { NEW_GAME = 0, RESTORED_GAME = 1 };

// A cell of the map, 0-based, where a test play puts the hero.
struct StartCell {
    int column = 0, row = 0;
};

// Draws the play screen, selects the message window, reloads the
// definitions and, for a new game, sets up the play state from them, the
// hero on `at` when one is given and on the game's start cell otherwise.
void start_game(int restored, const StartCell* at = nullptr);

// Fills the play state for a new game from the definitions.
void set_up_new_game();

// Brings a hero position from a file onto the map: column and row are each
// moved to the nearest cell of the map, and the place number is taken from
// them when either was off the map or the place number is out of range.
void place_hero_on_map();

// Printed in the message window when a save game could not be written.
extern const char* const SAVE_FAILED_MESSAGE;

void save_game();
void restore_game();

} // namespace play
