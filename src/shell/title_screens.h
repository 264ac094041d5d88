// A game's title screen (its title and eight lines of story, revealed
// character by character) and its ending screen (eight lines over a sky of
// balloons), built from the author's texts in the definitions.
#pragma once

#include <cstdint>

#include "widgets/reveal_text.h"

namespace shell {

constexpr char TITLE_POOL[] = "GLIMMORE";     // flicker characters of the title
constexpr char LINE_POOL[] = "!@#$%^&*()_+|"; // flicker characters of the story lines
constexpr char DEFAULT_TITLE[] = "NIMBO";     // for a title shorter than 4 bytes

// The reveal effect lives with the widgets; play mode's luck line uses it too.
using widgets::mode0_repeats;
using widgets::reveal_text;

// Column of the title on the enlarged grid.
constexpr int title_column(int length) {
    return (40 - length) / 2 + 1;
}

// Returns at once when the title starts with 'X'. A title shorter than 4
// bytes becomes "NIMBO" in the definitions.
void show_title_screen();
void show_ending_screen();
void preview_title_and_ending();

} // namespace shell
