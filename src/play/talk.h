// The talk command: what an enemy kind at the hero's place has to say,
// which may turn a switch on.
#pragma once

namespace play {

// Asks whom to talk with until the player enters an empty line. Defeated
// enemies still standing here can be talked to.
void talk();

} // namespace play
