// The conditions of a place's event that the hero must meet: the items to
// hold, the money to own and the switch that must be on. They decide both
// whether the event runs and whether a blocking place can be entered.
#pragma once

namespace play {

// Items: each of the five slots is "none" or an item held at least once.
// A slot, or a switch number, out of range counts as "none".
bool needed_items_held(int place);
bool needed_money_owned(int place);
bool needed_switch_on(int place);

// All three; a place number out of range has no event and meets nothing.
bool place_conditions_met(int place);

// Whether the place's event has run with "once" and is gone for this game.
bool event_gone(int place);

} // namespace play
