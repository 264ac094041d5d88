// Putting play mode back as it is when the program is loaded: an empty
// command line and history, no game over or cleared, no save game chosen,
// no exits, no title or ending screen handed in (the shell hands them in
// again at start-up), and nothing remembered of the status values or the
// compass drawn or of the last fight-picking pass.
#pragma once

namespace play {

void reset_state();

// The parts, each defined beside the values it resets.
namespace detail {
void reset_game_screens();
void reset_status_display();
void reset_fight_picking();
void reset_compass();
} // namespace detail

} // namespace play
