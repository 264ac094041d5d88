// The reveal effect: a text settles character by character, each position
// flickering through random characters first. The title screen and play
// mode's luck line use it.
#pragma once

#include <cstdint>

namespace widgets {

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

// The effects are designed to a pace of a visible moment per character
// drawn. The time is spent on purpose, through the clock, so the effects
// stay animations on any machine: this adds it up and waits it out in whole
// milliseconds.
void spend_effect_time(uint32_t us);

} // namespace widgets
