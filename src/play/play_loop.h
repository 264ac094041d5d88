// The steps of the play loop besides reading and carrying out commands.
#pragma once

namespace play {

// After each command: with one chance in (respawn speed + 1), every
// defeated enemy of a kind that comes back is alive again where it stands.
void respawn_enemies();

// One pass of the loop: the world runs, the status panel is refreshed, and
// a waiting key opens the prompt for one command.
void play_tick();

// Whether the loop goes on: no win, no end, the hero standing and fed.
bool game_running();

// The end of a game: the closing lines and the offer to save when it was
// lost or abandoned after a command, a key, and the ending after a win.
void end_game();

// The loop of a started game up to its end (end_game included). A closed
// window ends the game as the quit command does and then goes on ending
// the program.
void play_to_the_end();

} // namespace play
