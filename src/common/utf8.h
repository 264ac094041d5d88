// Reading UTF-8, the encoding of the world outside the program (key
// scripts, transcripts, the tools' files).
#pragma once

#include <cstddef>
#include <string_view>

namespace common {

// One step of strict UTF-8 decoding (no overlong forms, surrogates or values
// past U+10FFFF). An ill-formed sequence is reported with the length of its
// lead byte and the continuation bytes that follow it, never more, so the
// next well-formed character is not swallowed.
struct Utf8Char {
    char32_t code;
    size_t length; // >= 1
    bool ok;
};

constexpr Utf8Char next_utf8(std::string_view s, size_t pos) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned lead = byte(pos);
    if (lead < 0x80) return {lead, 1, true};
    size_t tail = 0;
    char32_t code = 0, least = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        tail = 1, code = lead & 0x1Fu, least = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        tail = 2, code = lead & 0x0Fu, least = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        tail = 3, code = lead & 0x07u, least = 0x10000;
    } else {
        return {0, 1, false};
    }
    size_t length = 1;
    for (; length <= tail; ++length) {
        if (pos + length >= s.size() || (byte(pos + length) & 0xC0u) != 0x80u)
            return {0, length, false};
        code = (code << 6) | (byte(pos + length) & 0x3Fu);
    }
    if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return {0, length, false};
    return {code, length, true};
}

} // namespace common
