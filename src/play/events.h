// The event of a place: tried when the hero arrives and when the player uses
// the place; when its conditions hold it speaks, changes the hero's numbers,
// sets switches, hands out items, may vanish, win the game, open a shop or a
// training centre and move the hero elsewhere.
#pragma once

namespace play {

enum Trigger : int { TRIGGER_ARRIVAL = 0, TRIGGER_USE = 1 };

// Works on the hero's place. The use trigger runs any event whose conditions
// hold; arrival runs only arrival events.
void run_place_event(int trigger);

// Whether the event of the place would run for the trigger now.
bool event_would_run(int place, int trigger);

// The actions of the event in the place buffer, run at place p.
void run_event_actions(int place);

// Upper limits of the hero's numbers: 99,999,999 for the five big numbers,
// the stamina limit for stamina, 100 for satiety.
void clamp_hero_numbers();

} // namespace play
