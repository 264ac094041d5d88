// The bounds the game rules put on numbers: one definition each, for play
// and for the editors that enter them.
#pragma once

#include <cstdint>

#include "data/counts.h"

namespace data {

// Eight digits: the largest of the hero's five big numbers (strength,
// agility, defence, stamina limit, money), of a price, a gain or an enemy's
// number. Play cuts the hero's numbers to it, a shop buys nothing back once
// the money reaches it, and the editors take no more.
constexpr int32_t NUMBER_LIMIT = 99999999;

// Four digits: the largest of the small numbers the editors enter, and of
// the edit password.
constexpr int16_t SMALL_NUMBER_LIMIT = 9999;

// The highest switch number.
constexpr int16_t SWITCH_LIMIT = SWITCH_COUNT - 1;

// The highest column or row number: the map's columns and rows are numbered
// from 1 (the hero's start, a teleport's target, an enemy's place), and where
// 0 is taken too it means none.
constexpr int16_t MAP_COORDINATE_LIMIT = MAP_SIZE;

// The highest training centre a place may open: 0 is none, then the
// centres by number.
constexpr int16_t TRAINING_CENTRE_LIMIT = TRAINING_CENTRE_COUNT;

// Satiety is full at 100: a new game starts there, play cuts it to that and
// food is not eaten once it is reached.
constexpr int32_t SATIETY_FULL = 100;

// Of any one item the hero holds at most 100 from a shop or an event (a
// defeated enemy's drop is not held to it).
constexpr int16_t ITEMS_HELD_LIMIT = 100;

} // namespace data
