// The search for a shortest way through a game: breadth first over the
// states play can reach (cell, numbers, items held, switches, events done,
// enemies down), each step made by the play code itself on the program's
// records.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "data/data_image.h"

namespace tool {

enum class StepKind { move, use, buy, train, fight, talk };

struct Step {
    StepKind kind;
    int what = 0;             // direction, item, subject (centre * 5 + subject), enemy instance;
                              // use: 1 when it opens a shop or centre that is left at once
    double win = 1.0;         // fight: the chance of winning it with the hero's numbers then
    int exchanges = 0;        // fight: exchanges that nearly always settle it
    bool asked_again = false; // fight: someone is still here after it, so the
                              // question of whom comes again
};

struct SearchLimits {
    size_t max_states = 400000;
    double max_seconds = 60;
    bool progress = false; // a progress line on standard error
    double min_win = 0.5;  // fights less likely to be won are not planned
};

struct SearchResult {
    bool found = false;
    std::vector<Step> steps;
    size_t states = 0;
    double seconds = 0;
    bool avoided_fights = false; // no cell where an enemy picks fights was entered
    std::string stopped_by;      // "states", "time", or "exhausted" when not found
};

SearchResult search_walkthrough(const data::DataImage& image, const SearchLimits& limits);

} // namespace tool
