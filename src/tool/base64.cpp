/*
 * Turns each group of three bytes into four characters of 6 bits, through one encoder that both
 * alphabets share.
 */
#include "tool/base64.h"

namespace tool {

namespace {

std::string encode(std::span<const uint8_t> bytes, const char* alphabet, bool pad) {
    std::string out;
    // Exact with padding, an upper bound without it.
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (size_t i = 0; i < bytes.size(); i += 3) {
        const size_t n = std::min<size_t>(3, bytes.size() - i);
        uint32_t v = static_cast<uint32_t>(bytes[i]) << 16;
        if (n > 1) v |= static_cast<uint32_t>(bytes[i + 1]) << 8;
        if (n > 2) v |= bytes[i + 2];
        for (size_t k = 0; k < 4; ++k) {
            // A group of n bytes fills n + 1 characters: the single byte 0x4D gives indexes 19 and
            // 16, so "TQ==" padded and "TQ" unpadded.
            if (k <= n)
                out += alphabet[(v >> (18 - 6 * k)) & 63];
            else if (pad)
                out += '=';
        }
    }
    return out;
}

} // namespace

std::string base64(std::span<const uint8_t> bytes) {
    return encode(bytes, "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/", true);
}

std::string base64url(std::span<const uint8_t> bytes) {
    return encode(bytes, "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_", false);
}

} // namespace tool
