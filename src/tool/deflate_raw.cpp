/*
 * Packs bytes into raw deflate streams, slowly with zopfli or quickly with zlib, each time in one
 * call over the whole input.
 */
#include "tool/deflate_raw.h"

#include <zlib.h>
#include <zopfli/zopfli.h>

#include <cstdlib>
#include <stdexcept>

namespace tool {

std::vector<uint8_t> deflate_raw_smallest(std::span<const uint8_t> bytes) {
    ZopfliOptions options;
    ZopfliInitOptions(&options);
    unsigned char* out = nullptr;
    size_t size = 0;
    ZopfliCompress(&options, ZOPFLI_FORMAT_DEFLATE, bytes.data(), bytes.size(), &out, &size);
    std::vector<uint8_t> result(out, out + size);
    std::free(out); // the encoder's own allocation
    return result;
}

std::vector<uint8_t> deflate_raw_quick(std::span<const uint8_t> bytes) {
    z_stream z{};
    // Negative window bits: a raw stream, no header or checksum.
    if (deflateInit2(&z, Z_BEST_COMPRESSION, Z_DEFLATED, -15, 9, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::runtime_error("deflateInit2 failed");
    // deflateBound gives room for the worst case, so the single Z_FINISH call below can end the
    // stream without a loop.
    std::vector<uint8_t> out(deflateBound(&z, static_cast<uLong>(bytes.size())));
    z.next_in = const_cast<Bytef*>(bytes.data());
    z.avail_in = static_cast<uInt>(bytes.size());
    z.next_out = out.data();
    z.avail_out = static_cast<uInt>(out.size());
    const int status = deflate(&z, Z_FINISH);
    out.resize(z.total_out);
    // Comes before the status check, since the throw would otherwise leak zlib's state.
    deflateEnd(&z);
    if (status != Z_STREAM_END) throw std::runtime_error("deflate did not finish");
    return out;
}

} // namespace tool
