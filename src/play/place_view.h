// The place the hero stands on, as printed into the message window.
#pragma once

#include <array>

#include "data/counts.h"

namespace play {

// Name of the hero's place, then the people there.
void show_place();

// The kinds of enemy standing alive at the hero's cell, with how many of
// each, two to a line.
void list_people_here();

// How many alive instances of each existing kind stand at the hero's cell.
std::array<int, data::ENEMY_KIND_COUNT> people_here();

} // namespace play
