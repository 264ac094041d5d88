// Fights between the hero and one enemy instance, in exchanges of blows:
// both sides strike (either may miss), the damage lines scroll in the
// message window, the combat bar shows both sides' stamina, and after each
// exchange a key: Esc tries to flee. A defeated enemy pays money, may turn a
// switch on and leave an item, and stays down until it comes back.
#pragma once

#include <cstdint>
#include <string_view>

namespace play {

// How far each side outpaces the other, fixed for a fight: at most 100.
struct FightEdges {
    int32_t enemy; // m: the enemy's agility against the hero's
    int32_t hero;  // o: the hero's agility against the enemy's
};
FightEdges fight_edges(int32_t hero_agility, int32_t enemy_agility);

// The strength of one landed blow: strength times the hit ratio over the
// defence + 1, plus up to 29 percent, plus 0 or 1 (two draws).
int32_t blow_strength(int32_t strength, int32_t defence, int32_t hit_ratio);

// Whether a blow lands: half the time on the first draw, else when a second
// draw of the defender's edge falls below half the striker's.
bool blow_lands(int32_t striker_edge, int32_t defender_edge);

// What a blow of that damage did.
std::string_view hit_message(int32_t damage);

// Prints the strength card of kind e and asks whether to fight.
void show_enemy_strength(int kind);

// Fights enemy instance k (0-399); an absent instance is no fight.
void fight(int instance);

// The fight command: asks whom to fight among the people here until the
// player enters an empty line.
void fight_command();

} // namespace play
