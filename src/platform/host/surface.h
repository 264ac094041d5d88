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
// carries out a deferred scroll (see scroll_rows_up), or through
// screen_area().
Surface& screen();
inline uint8_t* screen_row(int y) {
    return screen().pixels[y];
}
// The pixel (left, top) of the rows [top, bottom) between columns
// [left, right), all on the screen, to read or write; the rows lie
// SCREEN_WIDTH apart. An area that a deferred scroll does not touch, or that
// lies wholly in the rows it has freed, is reached without carrying it out.
uint8_t* screen_area(int left, int top, int right, int bottom);

// Fills the rows [top, bottom) between columns [left, right) with a colour
// number, through screen_area(); the fill that follows a scroll need not
// first get the pixels the scroll left.
void fill_screen_area(int left, int top, int right, int bottom, uint8_t colour);

void mark_screen_changed();

// Moves the rows [top, bottom) between columns [left, right) up by n rows;
// the n rows freed at the bottom keep their pixels until the caller fills
// them. The move is done only when the surface is next used through
// screen(): until then the area's rows freed by scrolls are kept apart, and
// drawing into them through screen_area() goes there. So a run of scrolls
// with lines of text between them (a text window) costs one move, or none
// in a run without a screen to show.
void scroll_rows_up(int left, int right, int top, int bottom, int n);
uint32_t screen_generation();

// The standard EGA/VGA palette, in colour-number order, as 8-bit RGB.
extern const uint8_t EGA_PALETTE[16][3];

// Writes the raw surface as an indexed PNG (colour type 3, 8-bit, the EGA
// palette in order). Returns false when the file could not be written.
bool write_screenshot_png(const char* path, const Surface& surface);

} // namespace platform
