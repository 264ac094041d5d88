/*
 * Takes the data blocks from a BlockSource and gives them back, with held as both the count and
 * the next index, so that release also undoes an acquire that stopped halfway.
 */
#include "shell/data_blocks.h"

#include "data/globals.h"

namespace shell {

namespace {

uint8_t* image_block(int block) {
    return data::data_image.blocks[block];
}
// Static storage needs no freeing, but release_data_blocks calls this pointer without a test.
void keep_block(int, uint8_t*) {}

} // namespace

const BlockSource DATA_IMAGE_BLOCKS = {image_block, keep_block};

bool acquire_data_blocks(const BlockSource& source, DataBlocks& blocks) {
    while (blocks.held < data::BLOCK_COUNT) {
        uint8_t* memory = source.acquire(blocks.held);
        if (!memory) return false;
        blocks.block[blocks.held++] = memory;
    }
    return true;
}

void release_data_blocks(const BlockSource& source, DataBlocks& blocks) {
    while (blocks.held > 0) {
        --blocks.held;
        source.release(blocks.held, blocks.block[blocks.held]);
        blocks.block[blocks.held] = nullptr;
    }
}

} // namespace shell
