// The hero's steps across the map.
#pragma once

namespace play {

// Moves the hero one cell in the direction when that exit is open (by the
// exits last computed); true when the hero moved.
bool step(int direction);

// The arrival at the hero's cell after a move command, whether or not the
// hero moved: the place is shown, its arrival event runs, the exits are
// recomputed, and the hero may get hungrier.
void arrive();

// One chance in three of losing a point of satiety, never below 0.
void get_hungry();

} // namespace play
