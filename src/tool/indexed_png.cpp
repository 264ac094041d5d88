#include "tool/indexed_png.h"

#include <png.h>

#include <climits>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/host/surface.h"
#include "platform/os/paths.h"

namespace tool {

std::vector<uint8_t> encode_png(const ColourImage& image) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.width);
    png.height = static_cast<png_uint_32>(image.height);
    png.format = PNG_FORMAT_RGB_COLORMAP;
    png.colormap_entries = 16;
    png_alloc_size_t size = 0;
    if (!png_image_write_to_memory(&png, nullptr, &size, 0, image.pixels.data(), 0,
                                   platform::EGA_PALETTE))
        return {};
    std::vector<uint8_t> out(size);
    if (!png_image_write_to_memory(&png, out.data(), &size, 0, image.pixels.data(), 0,
                                   platform::EGA_PALETTE))
        return {};
    out.resize(size);
    return out;
}

uint8_t nearest_colour(uint8_t r, uint8_t g, uint8_t b) {
    int best = 0, best_distance = INT_MAX;
    for (int c = 0; c < 16; ++c) {
        const int dr = r - platform::EGA_PALETTE[c][0], dg = g - platform::EGA_PALETTE[c][1],
                  db = b - platform::EGA_PALETTE[c][2];
        const int d = dr * dr + dg * dg + db * db;
        if (d < best_distance) best = c, best_distance = d;
    }
    return static_cast<uint8_t>(best);
}

namespace {

constexpr png_uint_32 LARGEST_SIDE = 4096; // far beyond any picture or poster the tool reads
// More than a picture of that size takes even stored uncompressed at 16 bits
// a channel.
constexpr std::uintmax_t LARGEST_FILE = std::uintmax_t{256} << 20;

uint32_t be32_at(const std::string& s, size_t at) {
    uint32_t v = 0;
    for (size_t i = 0; i < 4; ++i) v = v << 8 | static_cast<uint8_t>(s[at + i]);
    return v;
}

// Whether every chunk up to the end marker lies within the file. The decoder
// takes memory for a chunk's declared length before it reads the chunk, so
// a file of a hundred bytes could make it take gigabytes.
bool chunks_fit(const std::string& bytes) {
    size_t at = 8; // after the signature
    while (at + 8 <= bytes.size()) {
        const uint32_t length = be32_at(bytes, at);
        if (length > bytes.size() - at - 8 || bytes.size() - at - 8 - length < 4) return false;
        if (bytes.compare(at + 4, 4, "IEND") == 0) return true;
        at += 12 + size_t{length};
    }
    return true; // a cut-off header: the decoder finds it out without taking memory
}

// The file's bytes, read whole only when it is a regular file of a size a
// picture can have: a device would never end, and a FIFO would wait.
bool read_picture_file(const std::string& path, std::string& bytes, std::string& error) {
    std::error_code ec;
    const std::filesystem::path file = platform::os::path_of(path);
    const auto status = std::filesystem::status(file, ec);
    if (ec) {
        error = path + ": cannot be read (" + ec.message() + ")";
        return false;
    }
    if (!std::filesystem::is_regular_file(status)) {
        error = path + ": not a regular file";
        return false;
    }
    const std::uintmax_t size = std::filesystem::file_size(file, ec);
    if (!ec && size > LARGEST_FILE) {
        error = path + " is " + std::to_string(size) + " bytes, too large to read";
        return false;
    }
    std::ifstream in(file, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (ec || (!in.good() && !in.eof()) || bytes.size() > LARGEST_FILE) {
        error = path + ": cannot be read";
        return false;
    }
    return true;
}

} // namespace

bool read_png(const std::string& path, ColourImage& out, std::string& error) {
    std::string bytes;
    if (!read_picture_file(path, bytes, error)) return false;
    if (!chunks_fit(bytes)) {
        error = path + ": not a PNG file that can be read (a chunk runs past the end of the file)";
        return false;
    }
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) {
        error = path + ": not a PNG file that can be read (" + png.message + ")";
        return false;
    }
    // A file of a few bytes can declare an image of gigabytes: the size is
    // checked before any memory is taken for the pixels.
    if (png.width > LARGEST_SIDE || png.height > LARGEST_SIDE) {
        error = path + " is " + std::to_string(png.width) + " x " + std::to_string(png.height) +
                " pixels, too large to read";
        png_image_free(&png);
        return false;
    }
    png.format = PNG_FORMAT_RGBA;
    std::vector<uint8_t> rgba(PNG_IMAGE_SIZE(png));
    if (!png_image_finish_read(&png, nullptr, rgba.data(), 0, nullptr)) {
        error = path + ": " + png.message;
        png_image_free(&png);
        return false;
    }
    out.width = static_cast<int>(png.width);
    out.height = static_cast<int>(png.height);
    out.pixels.resize(rgba.size() / 4);
    for (size_t i = 0; i < out.pixels.size(); ++i) {
        const uint8_t* p = &rgba[4 * i];
        out.pixels[i] = p[3] < 128 ? 0 : nearest_colour(p[0], p[1], p[2]);
    }
    return true;
}

} // namespace tool
