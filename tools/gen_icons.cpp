// Build step: the program's icon as PNG files in the sizes of the desktop's
// icon theme, from the same picture the window shows, and the same images
// as one Windows icon file for the Windows programs' resources.
//   gen_icons OUTDIR  writes OUTDIR/NxN.png for N in 16 32 48 64 128 256
//                     and OUTDIR/glimmore.ico
#include <png.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/files/dos_files.h"
#include "platform/host/icon_pixels.h"

namespace {

void append_bytes(png_structp png, png_bytep data, png_size_t size) {
    static_cast<std::string*>(png_get_io_ptr(png))
        ->append(reinterpret_cast<const char*>(data), size);
}

std::string png_bytes(int factor) {
    const int n = platform::ICON_SIZE * factor;
    std::vector<uint8_t> rgba(static_cast<size_t>(n) * n * 4);
    platform::icon_rgba(factor, rgba.data());
    std::string out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return {};
    }
    png_set_write_fn(png, &out, append_bytes, nullptr);
    png_set_IHDR(png, info, static_cast<png_uint_32>(n), static_cast<png_uint_32>(n), 8,
                 PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < n; ++y) png_write_row(png, rgba.data() + static_cast<size_t>(y) * n * 4);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

void append_le(std::string& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xff);
}

// A Windows icon file holding the PNG images as they are: a header, one
// 16-byte entry per image (width and height 0 meaning 256), then the images.
std::string ico_bytes(const std::vector<std::string>& pngs, const std::vector<int>& sizes) {
    std::string out;
    append_le(out, 0, 2);
    append_le(out, 1, 2); // an icon, not a cursor
    append_le(out, static_cast<uint32_t>(pngs.size()), 2);
    uint32_t offset = static_cast<uint32_t>(6 + 16 * pngs.size());
    for (size_t i = 0; i < pngs.size(); ++i) {
        const uint32_t side = sizes[i] >= 256 ? 0 : static_cast<uint32_t>(sizes[i]);
        append_le(out, side, 1);
        append_le(out, side, 1);
        append_le(out, 0, 2);  // no palette
        append_le(out, 1, 2);  // planes
        append_le(out, 32, 2); // bits per pixel
        append_le(out, static_cast<uint32_t>(pngs[i].size()), 4);
        append_le(out, offset, 4);
        offset += static_cast<uint32_t>(pngs[i].size());
    }
    for (const std::string& p : pngs) out += p;
    return out;
}

// Each file whole in memory first, then written atomically: a failed step
// leaves no half-written icon for the build to take as made.
bool write(const std::string& path, const std::string& bytes) {
    if (bytes.empty()) return false;
    if (platform::write_file_atomic(path.c_str(), bytes.data(), bytes.size())) return true;
    std::fprintf(stderr, "gen_icons: cannot write %s: %s\n", path.c_str(), std::strerror(errno));
    return false;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    std::vector<std::string> pngs;
    std::vector<int> sizes;
    for (int factor : {1, 2, 3, 4, 8, 16}) {
        const int n = platform::ICON_SIZE * factor;
        pngs.push_back(png_bytes(factor));
        sizes.push_back(n);
        const std::string name = std::to_string(n) + "x" + std::to_string(n) + ".png";
        if (!write(std::string(argv[1]) + "/" + name, pngs.back())) return 1;
    }
    return write(std::string(argv[1]) + "/glimmore.ico", ico_bytes(pngs, sizes)) ? 0 : 1;
}
