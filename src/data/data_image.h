// The data file held in memory byte for byte: six blocks of 32000 bytes.
// Block 0 holds the definitions, blocks 1-4 the 400 place records (100 per
// block) and block 5 the 60 item pictures.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "data/counts.h"
#include "data/definition_area.h"
#include "data/place_record.h"

namespace data {

constexpr int BLOCK_COUNT = 6;
constexpr size_t BLOCK_SIZE = 32000;
constexpr size_t DATA_FILE_SIZE = BLOCK_COUNT * BLOCK_SIZE;
constexpr int DEFINITION_BLOCK = 0;
constexpr int FIRST_PLACE_BLOCK = 1;
constexpr int PLACES_PER_BLOCK = 100;
constexpr int PICTURE_BLOCK = 5;

// Item pictures: 30 x 30 pixels of 4 bits, rows from the top, 15 bytes per
// row, the left pixel of each pair in the high nibble.
constexpr int PICTURE_SIZE = 30;
constexpr size_t PICTURE_ROW_BYTES = PICTURE_SIZE / 2;
constexpr size_t PICTURE_BYTES = PICTURE_ROW_BYTES * PICTURE_SIZE;

struct DataImage {
    uint8_t blocks[BLOCK_COUNT][BLOCK_SIZE];
};

static_assert(sizeof(DataImage) == DATA_FILE_SIZE);
static_assert(sizeof(DefinitionArea) <= BLOCK_SIZE);
static_assert(PLACES_PER_BLOCK * sizeof(PlaceRecord) <= BLOCK_SIZE);
static_assert(PICTURE_BYTES == 450 && PICTURE_COUNT * PICTURE_BYTES <= BLOCK_SIZE);

struct BlockOffset {
    int block;
    size_t offset;
    bool operator==(const BlockOffset&) const = default;
};

// Where place n is stored; none for a place number out of range.
constexpr std::optional<BlockOffset> place_location(int n) {
    if (n < 0 || n >= PLACE_COUNT) return std::nullopt;
    return BlockOffset{FIRST_PLACE_BLOCK + n / PLACES_PER_BLOCK,
                       static_cast<size_t>(n % PLACES_PER_BLOCK) * sizeof(PlaceRecord)};
}

// The 320 stored bytes of place n, empty when n is out of range.
inline std::span<uint8_t> place_bytes(DataImage& image, int n) {
    const auto at = place_location(n);
    if (!at) return {};
    return {&image.blocks[at->block][at->offset], sizeof(PlaceRecord)};
}

// The 450 bytes of item picture k, empty when k is out of range.
inline std::span<uint8_t> picture_bytes(DataImage& image, int k) {
    if (k < 0 || k >= PICTURE_COUNT) return {};
    return {&image.blocks[PICTURE_BLOCK][static_cast<size_t>(k) * PICTURE_BYTES], PICTURE_BYTES};
}
inline std::span<const uint8_t> picture_bytes(const DataImage& image, int k) {
    if (k < 0 || k >= PICTURE_COUNT) return {};
    return {&image.blocks[PICTURE_BLOCK][static_cast<size_t>(k) * PICTURE_BYTES], PICTURE_BYTES};
}

} // namespace data
