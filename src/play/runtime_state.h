// Run-time values of play mode that are not part of a save game.
#pragma once

#include <cstdint>

namespace play {

constexpr int COMMAND_LINE_SIZE = 50;
constexpr int HISTORY_ENTRIES = 10;
constexpr int SAVE_PATH_SIZE = 20;

// The line the player entered last; empty after Esc. Every screen of play
// mode that asks for a word reads it from here.
extern char command_line[COMMAND_LINE_SIZE];

// Lines entered earlier, kept across games for the whole run;
// history_index is the entry being edited.
extern char command_history[HISTORY_ENTRIES][COMMAND_LINE_SIZE];
extern int16_t history_index;

// Set when an event wins the game, and when the player quits or the hero
// falls after a command. Both are cleared when a game starts or is restored.
extern bool game_cleared;
extern bool game_over;

// The name of the save file chosen last; kept across games.
extern char save_path[SAVE_PATH_SIZE];

// Exits of the hero's cell: east, west, south, north.
enum Direction : int { EAST = 0, WEST = 1, SOUTH = 2, NORTH = 3 };
constexpr int DIRECTION_COUNT = 4;
// The step to the neighbouring cell in each direction.
constexpr int STEP_COLUMN[DIRECTION_COUNT] = {1, -1, 0, 0};
constexpr int STEP_ROW[DIRECTION_COUNT] = {0, 0, 1, -1};
constexpr int16_t EXIT_NONE = 0; // edge of the map or a wall
constexpr int16_t EXIT_OPEN = 1;
constexpr int16_t EXIT_BLOCKED = 2; // the neighbour's event bars the way
extern int16_t exits[DIRECTION_COUNT];

} // namespace play
