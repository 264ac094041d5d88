// Text output against simply writing the same pixels: a full 80 x 30 screen
// of single-byte characters and a 40 x 30 screen of Hangul syllables through
// console_puts, beside a memset of the screen and a plain bit-to-pixel loop.
#include "common/johab.h"
#include "console/bare_console.h"
#include "console/text_window.h"
#include "platform/host/surface.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <string>

namespace {

using namespace console;

// Full screens of text are drawn in place, never scrolled.
void start_console() {
    start_bare_console();
    set_window_scrolling(0);
}

std::string ascii_screen() {
    std::string s;
    for (int i = 0; i < 80 * 30; ++i) s += static_cast<char>(0x21 + i % 94);
    return s;
}

std::string hangul_screen() {
    std::string s;
    for (int i = 0; i < 40 * 30; ++i) {
        const uint16_t code = common::johab_of_syllable(static_cast<char32_t>(0xAC00 + i * 7));
        s += static_cast<char>(code >> 8);
        s += static_cast<char>(code & 0xFF);
    }
    return s;
}

// The same pixels in the same order as the glyph routines write them: per
// cell 16 rows of eight pixel bytes, looked up once per glyph byte. This is
// the plain pixel-store bound a text screen is held against.
void store_cell_rows() {
    static uint64_t expand[256];
    static bool ready = false;
    if (!ready) {
        for (int b = 0; b < 256; ++b) {
            uint8_t bytes[8];
            for (int i = 0; i < 8; ++i) bytes[i] = (b & (0x80 >> i)) ? 15 : 0;
            std::memcpy(&expand[b], bytes, 8);
        }
        ready = true;
    }
    auto& px = platform::screen().pixels;
    for (int row = 0; row < 30; ++row)
        for (int col = 0; col < 80; ++col) {
            const uint8_t* g = BUILTIN_ASCII_FONT + ((0x21 + (row * 80 + col) % 94) * 16);
            for (int r = 0; r < 16; ++r) std::memcpy(&px[row * 16 + r][col * 8], &expand[g[r]], 8);
        }
    benchmark::ClobberMemory();
}

// Seconds a call of f takes, on average over enough calls.
template <class F> double seconds_per_call(F f) {
    using Clock = std::chrono::steady_clock;
    int n = 0;
    const auto start = Clock::now();
    do {
        f();
        ++n;
    } while (Clock::now() - start < std::chrono::milliseconds(200));
    return std::chrono::duration<double>(Clock::now() - start).count() / n;
}

// A text screen's time against the pixel-store bound, as the counter
// "x_bound", with the goal in the label.
void hold_against_bound(benchmark::State& state, double seconds_per_screen) {
    static const double bound = seconds_per_call(store_cell_rows);
    state.counters["x_bound"] = seconds_per_screen / bound;
    state.SetLabel("goal: x_bound <= 4");
}

void BM_AsciiScreen(benchmark::State& state) {
    start_console();
    const std::string text = ascii_screen();
    for (auto _ : state) {
        goto_cell(1, 1);
        console_puts(text.c_str());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * 80 * 30);
    hold_against_bound(state, seconds_per_call([&] {
                           goto_cell(1, 1);
                           console_puts(text.c_str());
                       }));
}
BENCHMARK(BM_AsciiScreen);

void BM_HangulScreen(benchmark::State& state) {
    start_console();
    const std::string text = hangul_screen();
    for (auto _ : state) {
        goto_cell(1, 1);
        console_puts(text.c_str());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * 40 * 30);
    hold_against_bound(state, seconds_per_call([&] {
                           goto_cell(1, 1);
                           console_puts(text.c_str());
                       }));
}
BENCHMARK(BM_HangulScreen);

// Baselines: the same 640 x 480 pixels written without any text logic.
void BM_BaselineMemset(benchmark::State& state) {
    auto& px = platform::screen().pixels;
    int colour = 0;
    for (auto _ : state) {
        std::memset(px, ++colour & 15, sizeof px);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_BaselineMemset);

void BM_BaselineCellRows(benchmark::State& state) {
    for (auto _ : state) store_cell_rows();
}
BENCHMARK(BM_BaselineCellRows);

void BM_BaselineGlyphLoop(benchmark::State& state) {
    // Every cell's 8 x 16 bits expanded pixel by pixel, straight from the font.
    auto& px = platform::screen().pixels;
    for (auto _ : state) {
        for (int row = 0; row < 30; ++row)
            for (int col = 0; col < 80; ++col) {
                const uint8_t* g = BUILTIN_ASCII_FONT + ((0x21 + (row * 80 + col) % 94) * 16);
                for (int r = 0; r < 16; ++r)
                    for (int c = 0; c < 8; ++c)
                        px[row * 16 + r][col * 8 + c] = (g[r] & (0x80 >> c)) ? 15 : 0;
            }
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_BaselineGlyphLoop);

} // namespace
