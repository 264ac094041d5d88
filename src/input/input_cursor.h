// The blinking block cursor of text input: it shows the syllable being typed
// when one is open, otherwise the character under the cursor, and blinks
// every 6 clock ticks until a key is pressed.
#pragma once

#include <cstdint>

#include "input/jamo.h"

namespace input {

constexpr int32_t BLINK_TICKS = 6;

// Shows the cursor at (x + cell width * offset, y), relative to the current
// window, until a key is waiting, and returns its BIOS key code. With x, y
// and offset all 0 the cursor stands at the window's text cursor. text is
// read at offset when no syllable is open.
int16_t wait_key_with_cursor(int x, int y, const JamoSyllable& syllable, const uint8_t* text,
                             int offset);

// Draws the cursor's character, inverted when phase differs from the
// window's own inverse state at the start of the wait.
void draw_cursor(int16_t phase);
// Blanks the cursor position.
void blank_cursor();

} // namespace input
