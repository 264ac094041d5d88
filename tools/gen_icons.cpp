// Build step: the program's icon as PNG files in the sizes of the desktop's
// icon theme, from the same picture the window shows.
//   gen_icons OUTDIR  writes OUTDIR/NxN.png for N in 16 32 48 64 128 256
#include <png.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/icon_pixels.h"

namespace {

bool write_png(const std::string& path, int factor) {
    const int n = platform::ICON_SIZE * factor;
    std::vector<uint8_t> rgba(static_cast<size_t>(n) * n * 4);
    platform::icon_rgba(factor, rgba.data());
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(f);
        return false;
    }
    png_init_io(png, f);
    png_set_IHDR(png, info, static_cast<png_uint_32>(n), static_cast<png_uint_32>(n), 8,
                 PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < n; ++y) png_write_row(png, rgba.data() + static_cast<size_t>(y) * n * 4);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return std::fclose(f) == 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    for (int factor : {1, 2, 3, 4, 8, 16}) {
        const int n = platform::ICON_SIZE * factor;
        const std::string path =
            std::string(argv[1]) + "/" + std::to_string(n) + "x" + std::to_string(n) + ".png";
        if (!write_png(path, factor)) {
            std::fprintf(stderr, "gen_icons: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
