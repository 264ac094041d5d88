// Bounded copies of zero-terminated texts into caller buffers.
#pragma once

#include <cstddef>
#include <cstring>
#include <span>

namespace widgets {

// Copies the text and its terminator when it fits; otherwise leaves the
// buffer as it was and returns false.
inline bool copy_text(std::span<char> to, const char* text) {
    const size_t n = std::strlen(text);
    if (n + 1 > to.size()) return false;
    std::memcpy(to.data(), text, n + 1);
    return true;
}

// Length of the text in the buffer, up to its terminator or its end.
inline size_t bounded_length(std::span<const char> from) {
    size_t n = 0;
    while (n < from.size() && from[n] != 0) ++n;
    return n;
}

} // namespace widgets
