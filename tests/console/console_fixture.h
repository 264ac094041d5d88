// A console on the bare screen surface: the base window over 640 x 480, the
// EGA routines selected, test fonts whose glyphs say what they are, and
// recorders for glyph calls, scrolls and transcript text.
#pragma once

#include "console/bare_console.h"
#include "console/base_window.h"
#include "console/device_ops.h"
#include "console/glyph_attributes.h"
#include "console/glyph_devices.h"
#include "console/glyphs.h"
#include "console/text_window.h"
#include "gfx/graphics_device.h"
#include "platform/host/surface.h"
#include "reset_chain.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace console_test {

using namespace console;

// One glyph drawn through the window's put_single ('s') or put_double ('d').
struct Draw {
    char kind;
    int a, b; // code, or lead and trail
    int x, y;
    bool operator==(const Draw&) const = default;
};
inline void PrintTo(const Draw& d, std::ostream* os) {
    *os << d.kind << "(" << std::hex << d.a << "," << d.b << std::dec << " @" << d.x << "," << d.y
        << ")";
}

inline std::vector<Draw> g_draws;
inline std::string g_transcript; // "|" marks a line break request
inline int g_scrolls = 0;

inline int16_t record_single(uint8_t c, int x, int y) {
    if (!find_single_glyph(c)) return -1;
    g_draws.push_back({'s', c, 0, x, y});
    return 0;
}
inline int16_t record_double(uint8_t lead, uint8_t trail, int x, int y) {
    uint8_t buffer[WIDE_GLYPH_BYTES];
    if (build_double_glyph(lead, trail, buffer) != 0) return -1;
    g_draws.push_back({'d', lead, trail, x, y});
    return 0;
}
inline void count_scroll() {
    ++g_scrolls;
}

inline const TranscriptSink RECORDING_SINK{
    [](const char* s, std::size_t n) { g_transcript.append(s, n); }, [] { g_transcript += '|'; }};

// Test ASCII font: glyph c has every row c, except a few shapes.
constexpr uint8_t STROKE_ROW = 0x10; // 'l': one pixel column, the fourth
inline const uint8_t* test_ascii_font() {
    static uint8_t font[128 * 16];
    for (int c = 0; c < 128; ++c)
        for (int r = 0; r < 16; ++r) font[c * 16 + r] = static_cast<uint8_t>(c);
    std::memset(&font[' ' * 16], 0, 16);
    std::memset(&font['l' * 16], 0, 16);
    for (int r = 2; r < 14; ++r) font['l' * 16 + r] = STROKE_ROW;
    std::memset(&font['B' * 16], 0, 16);
    font['B' * 16 + 4] = font['B' * 16 + 5] = 0x30; // a 2 x 2 block
    return font;
}

// Test jamo font: the initial glyph of (set, index) holds set + 1 and index in
// bytes 0-1, the medial glyph in bytes 2-3, the final glyph in bytes 4-5, so a
// composed glyph tells which pieces went into it.
inline const HangulFont& test_hangul_font() {
    static uint8_t initial[INITIAL_SETS * INITIAL_COUNT * 32];
    static uint8_t medial[MEDIAL_SETS * MEDIAL_COUNT * 32];
    static uint8_t final_[FINAL_SETS * FINAL_COUNT * 32];
    auto fill = [](uint8_t* area, int sets, int count, int at) {
        for (int s = 0; s < sets; ++s)
            for (int j = 1; j <= count; ++j) {
                uint8_t* g = area + (s * count + j - 1) * 32;
                g[at] = static_cast<uint8_t>(s + 1);
                g[at + 1] = static_cast<uint8_t>(j);
            }
    };
    fill(initial, INITIAL_SETS, INITIAL_COUNT, 0);
    fill(medial, MEDIAL_SETS, MEDIAL_COUNT, 2);
    fill(final_, FINAL_SETS, FINAL_COUNT, 4);
    static const HangulFont font{initial, medial, final_, &BUILTIN_SET_TABLE};
    return font;
}

inline uint8_t& pixel(int x, int y) {
    return platform::screen().pixels[y][x];
}

class ConsoleTest : public ::testing::Test {
  protected:
    // Also called again by a table test for each case.
    void SetUp() override {
        test_support::reset_through_console();
        start_bare_console(&test_hangul_font(), test_ascii_font());
        set_window_scrolling(0); // tests that scroll ask for it
        g_draws.clear();
        g_transcript.clear();
        g_scrolls = 0;
        set_transcript_sink(&RECORDING_SINK);
    }

    // Glyph calls of the current window (and windows pushed from it) are recorded.
    static void record_glyphs() {
        current_window().put_single = record_single;
        current_window().put_double = record_double;
    }
};

} // namespace console_test
