// Raw deflate streams (no zlib or gzip wrapper), which any plain deflate
// decoder reads, the browser's DecompressionStream('deflate-raw') among them.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace tool {

// The smallest stream the optimising encoder finds: slow, for a game's
// few kilobytes in a link.
std::vector<uint8_t> deflate_raw_smallest(std::span<const uint8_t> bytes);

// zlib's best level: quick enough for the program's half megabyte.
std::vector<uint8_t> deflate_raw_quick(std::span<const uint8_t> bytes);

} // namespace tool
