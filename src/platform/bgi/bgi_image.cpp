// Saved screen areas of our BGI library: imagesize, getimage, putimage.
//
// Buffer layout (the 16-colour planar form): a header with width - 1 and
// height - 1, then each row as four bit planes (colour bit 0 first) of
// (width + 7) / 8 bytes, leftmost pixel in the most significant bit, then two
// spare bytes.
#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <utility>

#include "common/le.h"
#include "platform/bgi/bgi.h"
#include "platform/host/surface.h"

namespace bgi {

namespace {

struct ImageHeader {
    common::le16 width_minus_1;
    common::le16 height_minus_1;
};
static_assert(sizeof(ImageHeader) == 4);
static_assert(offsetof(ImageHeader, width_minus_1) == 0);
static_assert(offsetof(ImageHeader, height_minus_1) == 2);

constexpr unsigned TOO_LARGE = 0xFFFF;
constexpr int64_t MAX_SIDE = 0x8000; // the header holds width - 1 as an int16
constexpr int PLANES = 4;

int64_t row_bytes(int64_t width) {
    return (width + 7) / 8;
}

// Bytes for a width x height image, or TOO_LARGE.
unsigned size_for(int64_t width, int64_t height) {
    if (width > MAX_SIDE || height > MAX_SIDE) return TOO_LARGE;
    int64_t size = int64_t{sizeof(ImageHeader)} + PLANES * row_bytes(width) * height + 2;
    return size >= 0x10000 ? TOO_LARGE : static_cast<unsigned>(size);
}

int64_t side(int a, int b) {
    return (a < b ? int64_t{b} - a : int64_t{a} - b) + 1;
}

// A put operation on pixels held one colour number a byte: one pixel
// (uint8_t) or eight at once (uint64_t). Byte-wise operations only, so no
// pixel reaches into the next.
template <typename Pixels> Pixels combine(Pixels under, Pixels colour, int op) {
    constexpr auto LOW_NIBBLES = static_cast<Pixels>(0x0F0F0F0F0F0F0F0FULL);
    switch (op) {
    case XOR_PUT:
        return static_cast<Pixels>(under ^ colour);
    case OR_PUT:
        return static_cast<Pixels>(under | colour);
    case AND_PUT:
        return static_cast<Pixels>(under & colour);
    case NOT_PUT:
        return static_cast<Pixels>(~colour & LOW_NIBBLES);
    default:
        return colour;
    }
}

// For each plane byte, its eight pixels' bit as one word: 0x01 in the byte
// of each set pixel, leftmost pixel (most significant bit) first in memory.
static_assert(std::endian::native == std::endian::little);
constexpr std::array<uint64_t, 256> make_spread() {
    std::array<uint64_t, 256> t{};
    for (int b = 0; b < 256; ++b)
        for (int i = 0; i < 8; ++i)
            if (b & (0x80 >> i)) t[b] |= uint64_t{1} << (8 * i);
    return t;
}
constexpr auto SPREAD = make_spread();

// The inverse: a word with 0 or 1 in each byte as the plane byte whose most
// significant bit is the first byte's.
inline uint8_t gather_bits(uint64_t ones) {
    return static_cast<uint8_t>((ones * 0x8040201008040201ULL) >> 56);
}

} // namespace

unsigned imagesize(int left, int top, int right, int bottom) {
    return size_for(side(left, right), side(top, bottom));
}

// Pixels beyond the screen read as 0. An area too large for its size to be
// given by imagesize is not copied: no buffer the caller could have sized
// would hold it.
void getimage(int left, int top, int right, int bottom, void* buffer) {
    if (buffer == nullptr) return;
    if (left > right) std::swap(left, right);
    if (top > bottom) std::swap(top, bottom);
    int64_t width = side(left, right), height = side(top, bottom);
    unsigned size = size_for(width, height);
    if (size == TOO_LARGE) {
        detail::state().result = grError;
        return;
    }
    auto* out = static_cast<uint8_t*>(buffer);
    auto* header = reinterpret_cast<ImageHeader*>(out);
    header->width_minus_1 = static_cast<int>(width - 1);
    header->height_minus_1 = static_cast<int>(height - 1);
    std::fill(out + sizeof(ImageHeader), out + size, uint8_t{0});

    const auto& pixels = platform::screen().pixels;
    int64_t x0 = detail::to_screen_x(left), y0 = detail::to_screen_y(top);
    int64_t stride = row_bytes(width);
    for (int64_t row = 0; row < height; ++row) {
        int64_t sy = y0 + row;
        if (sy < 0 || sy >= platform::SCREEN_HEIGHT) continue;
        uint8_t* planes = out + sizeof(ImageHeader) + row * PLANES * stride;
        for (int64_t col = std::max<int64_t>(0, -x0);
             col < width && x0 + col < platform::SCREEN_WIDTH; ++col) {
            if ((col & 7) == 0 && col + 8 <= width && x0 + col + 8 <= platform::SCREEN_WIDTH) {
                // Eight pixels at once: each plane's bit of every pixel byte,
                // gathered into one plane byte.
                uint64_t eight = 0;
                std::memcpy(&eight, &pixels[sy][x0 + col], sizeof eight);
                for (int p = 0; p < PLANES; ++p)
                    planes[p * stride + col / 8] =
                        gather_bits((eight >> p) & 0x0101010101010101ULL);
                col += 7;
                continue;
            }
            uint8_t colour = pixels[sy][x0 + col];
            auto mask = static_cast<uint8_t>(0x80 >> (col & 7));
            for (int p = 0; p < PLANES; ++p)
                if ((colour >> p) & 1) planes[p * stride + col / 8] |= mask;
        }
    }
}

// Clipped to the drawable area pixel by pixel.
void putimage(int left, int top, const void* buffer, int op) {
    if (buffer == nullptr) return;
    if (op < COPY_PUT || op > NOT_PUT) {
        detail::state().result = grError;
        return;
    }
    const auto* in = static_cast<const uint8_t*>(buffer);
    const auto* header = reinterpret_cast<const ImageHeader*>(in);
    int64_t width = int64_t{header->width_minus_1.getu()} + 1;
    int64_t height = int64_t{header->height_minus_1.getu()} + 1;
    detail::Clip clip = detail::clip_area();
    int64_t x0 = detail::to_screen_x(left), y0 = detail::to_screen_y(top);
    int64_t stride = row_bytes(width);
    auto& pixels = platform::screen().pixels;
    int64_t first_row = std::max<int64_t>(0, clip.top - y0);
    int64_t last_row = std::min(height - 1, clip.bottom - y0);
    int64_t first_col = std::max<int64_t>(0, clip.left - x0);
    int64_t last_col = std::min(width - 1, clip.right - x0);
    for (int64_t row = first_row; row <= last_row; ++row) {
        const uint8_t* planes = in + sizeof(ImageHeader) + row * PLANES * stride;
        uint8_t* dest = pixels[y0 + row];
        for (int64_t col = first_col; col <= last_col;) {
            if ((col & 7) == 0 && col + 7 <= last_col) {
                // A whole byte of each plane: its eight pixels at once.
                const int64_t at = col / 8;
                const uint64_t colour = SPREAD[planes[at]] | SPREAD[planes[stride + at]] << 1 |
                                        SPREAD[planes[2 * stride + at]] << 2 |
                                        SPREAD[planes[3 * stride + at]] << 3;
                uint64_t under = 0;
                std::memcpy(&under, dest + x0 + col, sizeof under);
                const uint64_t out = combine(under, colour, op);
                std::memcpy(dest + x0 + col, &out, sizeof out);
                col += 8;
                continue;
            }
            auto mask = static_cast<uint8_t>(0x80 >> (col & 7));
            uint8_t colour = 0;
            for (int p = 0; p < PLANES; ++p)
                if (planes[p * stride + col / 8] & mask) colour |= static_cast<uint8_t>(1 << p);
            uint8_t& pixel = dest[x0 + col];
            pixel = combine(pixel, colour, op);
            ++col;
        }
    }
    platform::mark_screen_changed();
}

} // namespace bgi
