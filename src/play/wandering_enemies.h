// Enemies that walk the map on their own: on each tick of the play loop one
// instance may take a step along the paths or, at the hero's place, perform
// a little antic; and an aggressive enemy at the hero's place may pick a
// fight.
#pragma once

#include <optional>

#include "data/play_state.h"

namespace play {

// The antics of an enemy idling at the hero's place.
constexpr int ANTIC_COUNT = 8;

// The instance's kind when it is one that exists for play mode (a real kind
// whose name is not empty and does not begin with a space).
std::optional<int> existing_kind(const data::EnemyState& e);

// Whether the instance stands at the hero's cell.
bool at_hero_place(const data::EnemyState& e);

// An existing kind's instance, alive and at the hero's cell.
bool alive_here(const data::EnemyState& e);

// Whether any alive instance of an existing kind stands at the hero's cell.
bool anyone_alive_here();

// One wandering step for instance k (absent ones do nothing), then the
// fight-picking check for the whole map, which runs whatever happened.
void enemy_tick(int k);

// The two halves of enemy_tick.
void wander(int k);
void pick_fight();

} // namespace play
