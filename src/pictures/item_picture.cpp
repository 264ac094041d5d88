/*
 * Converts item pictures between packed four-bit pixels in the data image and one byte per pixel
 * in memory. Editing runs from unpack_picture through changes in working_picture to pack_picture.
 * Drawing unpacks into that same record, so edits not yet packed are lost.
 */
#include "pictures/item_picture.h"

#include "data/globals.h"
#include "data/lookups.h"
#include "gfx/drawing_surface.h"

namespace pictures {

WorkingPicture working_picture{};

namespace {

// The stored byte that holds pixel x of row y (x even: its high nibble).
constexpr size_t byte_of(int x, int y) {
    // Stored by rows, unlike the column-first working picture: x = 4, y = 2 gives two whole rows
    // plus 2 bytes.
    return static_cast<size_t>(y) * data::PICTURE_ROW_BYTES + static_cast<size_t>(x / 2);
}

} // namespace

bool unpack_picture_into(int n, WorkingPicture& out) {
    const auto stored = data::picture_bytes(data::data_image, n);
    if (stored.empty()) return false;
    for (int y = 0; y < SIZE; ++y) {
        for (int x = 0; x < SIZE; x += 2) {
            const uint8_t b = stored[byte_of(x, y)];
            // A stored 0xA3 becomes 10 at x and 3 at x + 1.
            pixel_at(out, x, y) = static_cast<uint8_t>(b >> 4);
            pixel_at(out, x + 1, y) = static_cast<uint8_t>(b & 0x0F);
        }
    }
    return true;
}

bool unpack_picture(int n) {
    return unpack_picture_into(n, working_picture);
}

bool pack_picture(int n) {
    const auto stored = data::picture_bytes(data::data_image, n);
    if (stored.empty()) return false;
    for (int y = 0; y < SIZE; ++y) {
        for (int x = 0; x < SIZE; x += 2) {
            const int left = pixel_at(working_picture, x, y) & 0x0F;
            // Unmasked, a value above 15 here would spill into the left pixel's nibble.
            const int right = pixel_at(working_picture, x + 1, y) & 0x0F;
            stored[byte_of(x, y)] = static_cast<uint8_t>(left << 4 | right);
        }
    }
    return true;
}

void draw_item_picture(int x, int y, int picture, int clear) {
    if (!data::picture_index(picture) || !unpack_picture(picture)) return;
    if (clear == 1) {
        gfx::setfillstyle(gfx::SOLID_FILL, 0);
        gfx::bar(x, y, x + SIZE, y + SIZE);
    }
    for (int column = 0; column < SIZE; ++column) {
        for (int row = 0; row < SIZE; ++row) {
            const uint8_t colour = pixel_at(working_picture, column, row);
            // Colour 0 is transparent, leaving what the screen already shows there.
            if (colour != 0) gfx::putpixel(x + column, y + row, colour);
        }
    }
}

} // namespace pictures
