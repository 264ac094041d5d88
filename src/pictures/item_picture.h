// Item pictures: 60 stored pictures of 30 x 30 pixels in block 5 of the data
// image, and the one working picture they are unpacked into for drawing and
// editing. Drawn by the item editor, the picture editor and play mode's
// shop, eating and equipping screens.
#pragma once

#include <cstdint>

#include "data/data_image.h"

namespace pictures {

constexpr int SIZE = data::PICTURE_SIZE; // pixels per side
constexpr int PIXELS = SIZE * SIZE;

// One colour number (0..15) per pixel, indexed by x * 30 + y.
struct WorkingPicture {
    uint8_t pixels[PIXELS];
};

extern WorkingPicture working_picture;

// The pixel at column x, row y (both 0..29; the caller keeps them in range).
inline uint8_t& pixel_at(WorkingPicture& p, int x, int y) {
    return p.pixels[x * SIZE + y];
}
inline uint8_t pixel_at(const WorkingPicture& p, int x, int y) {
    return p.pixels[x * SIZE + y];
}

// Slot n (0..59) of block 5 -> working picture. A slot number out of range
// leaves the working picture as it was and returns false.
bool unpack_picture(int n);
// The same into any picture record.
bool unpack_picture_into(int n, WorkingPicture& out);

// Working picture -> slot n of block 5; false, and nothing written, when n is
// out of range. Colours are kept to their four bits.
bool pack_picture(int n);

// Unpacks picture n into the working picture, then, when clear is 1, fills
// the black square (x, y)-(x + 30, y + 30) and plots every pixel whose colour
// is not 0 at (x + column, y + row). A picture number out of range draws
// nothing and leaves the working picture as it was.
void draw_item_picture(int x, int y, int picture, int clear);

} // namespace pictures
