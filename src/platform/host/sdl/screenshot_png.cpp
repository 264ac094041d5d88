/*
 * Encodes the screen as a 16-colour palette PNG in memory and hands the finished bytes to
 * write_file_atomic. libpng delivers its output piecemeal through append_bytes, which collects it
 * in a string.
 */
#include "platform/host/surface.h"

#include <png.h>

#include <string>

#include "platform/files/dos_files.h"

namespace platform {

namespace {

void append_bytes(png_structp png, png_bytep data, png_size_t size) {
    auto* out = static_cast<std::string*>(png_get_io_ptr(png));
    out->append(reinterpret_cast<const char*>(data), size);
}

// The whole PNG in memory, so that it is written as one atomic file.
bool encode(std::string& out, const Surface& surface) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    // libpng reports an error by jumping back to this setjmp, so a failure in any later call lands
    // here and frees both structures.
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, &out, append_bytes, nullptr);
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
        // At a depth of 8 each pixel is one byte, and the mask keeps its index within the 16
        // palette entries.
        for (int x = 0; x < SCREEN_WIDTH; ++x) row[x] = surface.pixels[y][x] & 0x0F;
        png_write_row(png, row);
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

} // namespace

// When encoding fails, the && stops before the write, so partial data never reaches the path.
bool write_screenshot_png(const char* path, const Surface& surface) {
    std::string png;
    return encode(png, surface) && write_file_atomic(path, png.data(), png.size());
}

} // namespace platform
