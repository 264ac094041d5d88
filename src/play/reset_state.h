// Putting play mode back as it is when the program is loaded: an empty
// command line and history, no game over or cleared, no save game chosen,
// no exits, and no title or ending screen handed in (the shell hands them
// in again at start-up).
#pragma once

namespace play {

void reset_state();

// The parts, each defined beside the values it resets.
namespace detail {
void reset_game_screens();
} // namespace detail

} // namespace play
