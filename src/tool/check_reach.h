// Where a player can ever get to: the places, items and switches reachable
// from the start cell when every condition that can hold at all is taken to
// hold. Anything outside it can never be reached, however the game is played.
#pragma once

#include <bitset>
#include <cstdint>

#include "data/counts.h"
#include "data/definition_area.h"

namespace tool {

// The money a game can ever give: the start money, once-only gains, enemies
// that do not come back, and what the items those give sell for at a shop
// that takes them (half the price); INT64_MAX when some source repeats or a
// shop or training centre pays for what it sells.
int64_t money_ceiling(const data::DefinitionArea& d);

struct Reach {
    std::bitset<data::PLACE_COUNT> places;    // the hero can stand there
    std::bitset<data::PLACE_COUNT> events;    // its event can run
    std::bitset<data::ITEM_COUNT> items;      // can be held
    std::bitset<data::SWITCH_COUNT> switches; // can be on
    int64_t money = 0;                        // ceiling of the money
};

// Held from the start on top of what the game gives: to see what a condition
// no player can meet keeps out of reach.
struct Grant {
    std::bitset<data::ITEM_COUNT> items;
    std::bitset<data::SWITCH_COUNT> switches;
    int64_t money = 0;
};

// Needs the definitions and places of the game in the program's records.
Reach reach_of_game(const Grant& granted = {});

// The items and switches the whole game can ever give, reached or not.
struct Sources {
    std::bitset<data::ITEM_COUNT> items;
    std::bitset<data::SWITCH_COUNT> switches;
};
Sources sources_of_game();

// Whether the place holds an event that does anything.
bool event_has_content(int place);

} // namespace tool
