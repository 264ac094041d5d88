// A walkthrough as a key script for the headless mode, and its proof: the
// program itself plays the script over the game.
#pragma once

#include <string>
#include <vector>

#include "data/data_image.h"
#include "tool/walkthrough_search.h"

namespace tool {

// The keys of the steps, from the main menu to the ending screen, with the
// game's own command words. Needs the game in the program's records (as the
// search leaves it). Empty, with `problem` set, when a word cannot be typed.
struct KeyScript {
    std::string keys;
    std::string problem;
};
KeyScript key_script(const std::vector<Step>& steps);

// Runs `program` headless over a copy of the game in a fresh folder with the
// keys, once per seed until one reaches the ending screen (its lines shown
// in the transcript).
struct Proof {
    bool reached = false;
    unsigned seed = 0;
    std::string problem; // why it was not reached
};
Proof prove_walkthrough(const data::DataImage& image, const std::string& keys,
                        const std::string& program, const std::vector<unsigned>& seeds);

// glimmore beside the running program.
std::string program_beside_tool();

} // namespace tool
