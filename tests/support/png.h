// Reading the program's screenshots back: indexed PNGs of 640 x 480 whose
// pixel values are colour numbers.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace test_support {

// The colour numbers of an indexed 640 x 480 screenshot, row by row; empty
// when the file is missing or not such an image.
struct Shot {
    std::vector<uint8_t> pixels;
    int at(int x, int y) const {
        return pixels.empty() ? -1 : pixels[static_cast<size_t>(y) * 640 + x];
    }
};

Shot read_shot(const std::string& name);

} // namespace test_support
