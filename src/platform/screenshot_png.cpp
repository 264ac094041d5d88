/*
 * Saves the surface as a 16-colour PNG through libpng. The rows go to a temporary file, which
 * takes the target's name only after both the writing and the closing succeed; on failure it is
 * removed.
 */
#include "platform/surface.h"

#include <png.h>

#include <cstdio>
#include <string>

namespace platform {

namespace {

bool write_rows(FILE* f, const Surface& surface) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    // libpng reports errors by jumping back here with a nonzero value, so a failure in a later png
    // call also ends in this cleanup.
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, f);
    png_set_IHDR(png, info, SCREEN_WIDTH, SCREEN_HEIGHT, 8, PNG_COLOR_TYPE_PALETTE,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_color palette[16];
    for (int i = 0; i < 16; ++i) {
        palette[i].red = EGA_PALETTE[i][0];
        palette[i].green = EGA_PALETTE[i][1];
        palette[i].blue = EGA_PALETTE[i][2];
    }
    png_set_PLTE(png, info, palette, 16);
    png_write_info(png, info);
    for (int y = 0; y < SCREEN_HEIGHT; ++y) {
        uint8_t row[SCREEN_WIDTH];
        // The mask keeps every index inside the 16 palette entries.
        for (int x = 0; x < SCREEN_WIDTH; ++x) row[x] = surface.pixels[y][x] & 0x0F;
        png_write_row(png, row);
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

} // namespace

bool write_screenshot_png(const char* path, const Surface& surface) {
    // Written beside the target and renamed, so a reader never sees half a file.
    std::string tmp = std::string(path) + ".tmp";
    FILE* f = std::fopen(tmp.c_str(), "wb");
    if (!f) return false;
    bool ok = write_rows(f, surface);
    // fclose comes first in the expression so that it runs even after failed rows; it also reports
    // buffered data that could not be written.
    ok = (std::fclose(f) == 0) && ok;
    if (!ok || std::rename(tmp.c_str(), path) != 0) {
        std::remove(tmp.c_str());
        return false;
    }
    return true;
}

} // namespace platform
