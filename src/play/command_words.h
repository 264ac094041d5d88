// The fifteen commands of play mode and the words that name them: eight
// built-in synonyms each (the romanised ones are what the Hangul words give
// when typed in English mode) and one word of the game's author.
#pragma once

#include <optional>
#include <string_view>

#include "data/counts.h"
#include "data/definition_area.h"

namespace play {

enum Command : int {
    CMD_EAST = 0,
    CMD_WEST = 1,
    CMD_SOUTH = 2,
    CMD_NORTH = 3,
    CMD_SAVE = 4,
    CMD_RESTORE = 5,
    CMD_USE = 6,
    CMD_QUIT = 7,
    CMD_QUIT_2 = 8,
    CMD_EAT = 9,
    CMD_EQUIP = 10,
    CMD_BREAK = 11,
    CMD_TALK = 12,
    CMD_FIGHT = 13,
    CMD_LOOK = 14,
};

constexpr int COMMAND_COUNT = data::COMMAND_WORD_COUNT;
constexpr int SYNONYMS = 8;

extern const std::string_view BUILTIN_WORDS[COMMAND_COUNT][SYNONYMS];
// What an author word left empty becomes when a game starts.
extern const std::string_view DEFAULT_AUTHOR_WORDS[COMMAND_COUNT];

// The command a typed line names: the whole line compared byte for byte
// with every built-in word and author word in table order, the last match
// winning, so a word shared by two commands selects the higher-numbered one.
std::optional<int> match_command(std::string_view line, const data::DefinitionArea& d);

// Gives every empty author word its default (in memory only).
void fill_default_command_words(data::DefinitionArea& d);

} // namespace play
