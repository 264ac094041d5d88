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

Surface& screen();
inline uint8_t* screen_row(int y) {
    return screen().pixels[y];
}

void mark_screen_changed();
uint32_t screen_generation();

// The standard EGA/VGA palette, in colour-number order, as 8-bit RGB.
extern const uint8_t EGA_PALETTE[16][3];

// Writes the raw surface as an indexed PNG (colour type 3, 8-bit, the EGA
// palette in order). Returns false when the file could not be written.
bool write_screenshot_png(const char* path, const Surface& surface);

} // namespace platform
