/*
 * Holds the storage for play mode's shared run-time values, zeroed so that every text starts
 * empty.
 */
#include "play/runtime_state.h"

namespace play {

char command_line[COMMAND_LINE_SIZE] = {};
char command_history[HISTORY_ENTRIES][COMMAND_LINE_SIZE] = {};
int16_t history_index = 0;
bool game_cleared = false;
bool game_over = false;
char save_path[SAVE_PATH_SIZE] = {};
int16_t exits[DIRECTION_COUNT] = {};

} // namespace play
