/*
 * Decodes an indexed PNG through libpng into one byte per pixel; a file that cannot be opened or
 * decoded, or has another size or colour type, leaves the Shot empty.
 */
#include "support/png.h"

#include <png.h>

#include <cstdio>
#include <cstring>

namespace test_support {

Shot read_shot(const std::string& name) {
    Shot shot;
    FILE* f = std::fopen(name.c_str(), "rb");
    if (!f) return shot;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // A libpng error in the calls below jumps back here, so this branch has to release everything
    // itself.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        std::fclose(f);
        shot.pixels.clear();
        return shot;
    }
    png_init_io(png, f);
    // Packing widens pixels of 1, 2 or 4 bits to a byte each, which the 640-byte row copy relies
    // on.
    png_read_png(png, info, PNG_TRANSFORM_PACKING, nullptr);
    if (png_get_image_width(png, info) == 640 && png_get_image_height(png, info) == 480 &&
        png_get_color_type(png, info) == PNG_COLOR_TYPE_PALETTE) {
        png_bytepp rows = png_get_rows(png, info);
        shot.pixels.resize(640 * 480);
        for (int y = 0; y < 480; ++y) std::memcpy(&shot.pixels[y * 640u], rows[y], 640);
    }
    png_destroy_read_struct(&png, &info, nullptr);
    std::fclose(f);
    return shot;
}

} // namespace test_support
