// Indexed PNGs in the 16 EGA colours (colour type 3, the palette in colour
// number order, so each pixel's value is its colour number), and any PNG
// read back as colour numbers, each pixel the nearest palette colour.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tool {

struct ColourImage {
    int width = 0, height = 0;
    std::vector<uint8_t> pixels; // colour numbers 0-15, rows from the top
};

// The PNG file's bytes, empty when libpng could not make them.
std::vector<uint8_t> encode_png(const ColourImage& image);

// Reads any PNG; a pixel more than half transparent reads as colour 0 (the
// transparent colour of item pictures). False with a message in error.
bool read_png(const std::string& path, ColourImage& out, std::string& error);

uint8_t nearest_colour(uint8_t r, uint8_t g, uint8_t b);

} // namespace tool
