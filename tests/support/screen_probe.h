// Reading the screen and the positioned text back in tests.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "common/johab.h"
#include "console/text_window.h"
#include "platform/host/surface.h"

namespace test_support {

using Screen = std::vector<uint8_t>;
inline Screen snapshot() {
    const auto& p = platform::screen().pixels;
    // The end adds sizeof p, a byte count, to an element pointer, so it is right only while a
    // pixel takes one byte.
    return Screen(&p[0][0], &p[0][0] + sizeof p);
}
inline uint8_t pixel(int x, int y) {
    return platform::screen().pixels[y][x];
}
inline int count_colour(int x1, int y1, int x2, int y2, int colour) {
    int n = 0;
    // Both corners are inside: (0,0) to (1,1) looks at four pixels.
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x) n += pixel(x, y) == colour;
    return n;
}

// Each text put at a position is one entry, in UTF-8.
inline std::vector<std::string> g_texts;
inline void record_text(const char* s, std::size_t n) {
    // Text may come before the first break, so its entry is made here.
    if (g_texts.empty()) g_texts.emplace_back();
    g_texts.back() += common::johab_to_utf8(s, n);
}
inline void record_break() {
    // A last entry that is still empty is reused, so repeated breaks do not pile up;
    // recorded_texts drops the empty ones.
    if (g_texts.empty() || !g_texts.back().empty()) g_texts.emplace_back();
}
inline const console::TranscriptSink TEXT_RECORDER{record_text, record_break};
inline std::vector<std::string> recorded_texts() {
    std::vector<std::string> out;
    for (const auto& t : g_texts)
        if (!t.empty()) out.push_back(t);
    return out;
}

} // namespace test_support
