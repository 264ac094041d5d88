// What the checker finds in a game: the places, events, conditions, shops,
// enemies, command words and texts that keep a player from finishing it or
// that do nothing, each with what to do about it.
#pragma once

#include <string>
#include <vector>

#include "data/data_image.h"

namespace tool {

struct Finding {
    std::string kind;    // English tag, e.g. "unreachable"
    int place;           // 0-399, or -1 for the game as a whole
    std::string problem; // Korean, UTF-8
    std::string advice;  // Korean, UTF-8
    bool stops_player;   // the game cannot be finished because of it
};

// Every finding of the game, in a fixed order (by kind of check, then by
// place).
std::vector<Finding> check_game(const data::DataImage& image);

// One line: kind, (column,row) 1-based and the place's name, problem, advice,
// separated by tabs. Names come from the game check_game read last.
std::string format_finding(const Finding& f);

} // namespace tool
