// The six 32000-byte blocks of the data image, obtained at start-up in the
// order 0 to 5 and given back in reverse order at the end.
#pragma once

#include <cstdint>

#include "data/data_image.h"

namespace shell {

// Where the blocks come from. The program's own source hands out the blocks
// of data::data_image, which lives in static storage and cannot run out; a
// source that fails shows the program's way out when memory is short.
struct BlockSource {
    uint8_t* (*acquire)(int block); // null when there is no memory for it
    void (*release)(int block, uint8_t* memory);
};
extern const BlockSource DATA_IMAGE_BLOCKS;

struct DataBlocks {
    uint8_t* block[data::BLOCK_COUNT] = {};
    int held = 0; // blocks 0 .. held - 1 are held
};

// Takes the blocks in order; false as soon as one cannot be had (the blocks
// taken so far stay held).
bool acquire_data_blocks(const BlockSource& source, DataBlocks& blocks);
// Gives back the held blocks, the last one first.
void release_data_blocks(const BlockSource& source, DataBlocks& blocks);

} // namespace shell
