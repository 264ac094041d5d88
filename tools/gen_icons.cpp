// Build step: the program's icon as PNG files in the sizes of the desktop's
// icon theme, from the same picture the window shows.
//   gen_icons OUTDIR  writes OUTDIR/NxN.png for N in 16 32 48 64 128 256
#include <png.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/dos_files.h"
#include "platform/icon_pixels.h"

namespace {

void append_bytes(png_structp png, png_bytep data, png_size_t size) {
    static_cast<std::string*>(png_get_io_ptr(png))
        ->append(reinterpret_cast<const char*>(data), size);
}

// The whole PNG in memory first, then written atomically: a failed step
// leaves no half-written icon for the build to take as made.
bool write_png(const std::string& path, int factor) {
    const int n = platform::ICON_SIZE * factor;
    std::vector<uint8_t> rgba(static_cast<size_t>(n) * n * 4);
    platform::icon_rgba(factor, rgba.data());
    std::string out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, &out, append_bytes, nullptr);
    png_set_IHDR(png, info, static_cast<png_uint_32>(n), static_cast<png_uint_32>(n), 8,
                 PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < n; ++y) png_write_row(png, rgba.data() + static_cast<size_t>(y) * n * 4);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return platform::write_file_atomic(path.c_str(), out.data(), out.size());
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    for (int factor : {1, 2, 3, 4, 8, 16}) {
        const int n = platform::ICON_SIZE * factor;
        const std::string path =
            std::string(argv[1]) + "/" + std::to_string(n) + "x" + std::to_string(n) + ".png";
        if (!write_png(path, factor)) {
            std::fprintf(stderr, "gen_icons: cannot write %s: %s\n", path.c_str(),
                         std::strerror(errno));
            return 1;
        }
    }
    return 0;
}
