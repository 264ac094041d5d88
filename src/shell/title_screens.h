// A game's title screen (its title and eight lines of story, revealed
// character by character) and its ending screen (eight lines over a sky of
// balloons), built from the author's texts in the definitions.
#pragma once

#include <cstdint>

namespace shell {

constexpr char TITLE_POOL[] = "GLIMMORE";     // flicker characters of the title
constexpr char LINE_POOL[] = "!@#$%^&*()_+|"; // flicker characters of the story lines
constexpr char DEFAULT_TITLE[] = "NIMBO";     // for a title shorter than 4 bytes

// Draws the text at a cell of the current window one position at a time,
// each flickering through random characters (of the text, or of the pool
// when use_pool is 1) before it settles. Mode 0 also flickers the positions
// still to come and spreads `repeats` over the text; mode 1 flickers only the
// position being settled; other modes only settle.
void reveal_text(int col, int row, const char* text, const char* pool, int use_pool, int mode,
                 int repeats, int delay_ms);

// Flicker repeats per position of a mode 0 reveal of a text of `length` bytes.
constexpr int mode0_repeats(int repeats, int length) {
    const int half = length / 2;
    return repeats / (half > 0 ? half : 1) + 1;
}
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
