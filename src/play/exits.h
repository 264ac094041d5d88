// Which neighbouring cells the hero can enter, and the compass that shows it.
#pragma once

#include <array>
#include <cstdint>

#include "play/runtime_state.h"

namespace play {

// The exits of the hero's cell in the order east, west, south, north: none
// at the edge of the map or towards a wall, blocked where the neighbour's
// event bars the way while its conditions are unmet, open otherwise. Leaves
// the place buffer holding the last neighbour examined.
std::array<int16_t, DIRECTION_COUNT> exits_of_hero_cell();

// Fills `exits` and redraws the compass.
void compute_exits();
void draw_compass();

} // namespace play
