// The 640 x 480 screen of 16 colour numbers that everything is drawn on.
// Writers change pixels directly and then call mark_screen_changed(); the
// presenter shows the surface again only when it has changed.
#pragma once

#include <cstdint>

namespace platform {

constexpr int SCREEN_WIDTH = 640;
constexpr int SCREEN_HEIGHT = 480;

struct Surface {
    uint8_t pixels[SCREEN_HEIGHT][SCREEN_WIDTH]; // colour numbers 0..15
};

// Every reader and writer of pixels goes through screen(), which first
// carries out a deferred scroll (see scroll_rows_up).
Surface& screen();
inline uint8_t* screen_row(int y) {
    return screen().pixels[y];
}

void mark_screen_changed();

// Moves the rows [top, bottom) between columns [left, right) up by n rows;
// the caller then fills the n rows freed at the bottom (fill_after_scroll).
// The move is done only when the surface is next used, so that a run of
// scrolls with their fills and nothing drawn between them (blank lines in a
// text window) costs a single move.
void scroll_rows_up(int left, int right, int top, int bottom, int n);
// Fills rows [top, bottom) between columns [left, right) with a colour
// number when that is the fill of the rows the last scroll freed; false
// when it is not, and the caller fills as usual.
bool fill_after_scroll(int left, int right, int top, int bottom, uint8_t colour);
uint32_t screen_generation();

// The standard EGA/VGA palette, in colour-number order, as 8-bit RGB.
extern const uint8_t EGA_PALETTE[16][3];

// Writes the raw surface as an indexed PNG (colour type 3, 8-bit, the EGA
// palette in order). Returns false when the file could not be written.
bool write_screenshot_png(const char* path, const Surface& surface);

} // namespace platform
