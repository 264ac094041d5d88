// Keyboard and Hangul input on a bare console: the base window over the
// 640 x 480 screen with its glyph calls recorded into a grid of cells, the
// key buffer empty and the input state as at program start.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <cctype>
#include <string>
#include <string_view>
#include <vector>

#include "console/bare_console.h"
#include "console/glyph_attributes.h"
#include "console/text_window.h"
#include "gfx/graphics_device.h"
#include "input/hangul_automaton.h"
#include "input/hangul_reader.h"
#include "input/line_editor.h"
#include "platform/host/key_script.h"
#include "platform/host/keyboard.h"
#include "reset_chain.h"
#include "support/watchdog.h"

namespace input_test {

// One glyph drawn by the window: 's' single, 'd' double; position in cells.
struct Draw {
    char kind;
    int a, b;
    int col, row; // 1-based
    bool inverse;
    bool operator==(const Draw&) const = default;
};
inline void PrintTo(const Draw& d, std::ostream* os) {
    *os << d.kind << "(" << std::hex << d.a << "," << d.b << std::dec << " @" << d.col << ","
        << d.row << (d.inverse ? " inv" : "") << ")";
}

constexpr int COLS = 80, ROWS = 30;
inline uint8_t g_cells[ROWS][COLS];
inline std::vector<Draw> g_draws;

inline bool drawn_inverse(bool wide) {
    const console::TextWindow& w = console::current_window();
    const auto& chain = wide ? w.wide_effects : w.narrow_effects;
    return w.plain == 0 && chain[console::INVERSE_SLOT] != nullptr;
}
inline void put_cell(int x, int y, uint8_t b) {
    int c = x / 8, r = y / 16;
    if (c >= 0 && c < COLS && r >= 0 && r < ROWS) g_cells[r][c] = b;
}
inline int16_t record_single(uint8_t code, int x, int y) {
    g_draws.push_back({'s', code, 0, x / 8 + 1, y / 16 + 1, drawn_inverse(false)});
    put_cell(x, y, code);
    return 0;
}
inline int16_t record_double(uint8_t lead, uint8_t trail, int x, int y) {
    g_draws.push_back({'d', lead, trail, x / 8 + 1, y / 16 + 1, drawn_inverse(true)});
    put_cell(x, y, lead);
    put_cell(x + 8, y, trail);
    return 0;
}

// The bytes shown on a screen row from a column on, trailing blanks dropped.
inline std::string screen_text(int row, int col = 1) {
    std::string s;
    for (int c = col - 1; c < COLS; ++c) s += static_cast<char>(g_cells[row - 1][c]);
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

inline std::string trimmed(std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

// Keys in the notation of the headless key script ("rk<Enter>", "<Shift+Space>").
// With caps, letters come as Caps Lock makes them: their case flipped,
// with the same held keys.
inline std::vector<platform::KeyPress> keys(std::string_view script, bool caps = false) {
    platform::ScriptParse p = platform::parse_key_script(script);
    EXPECT_EQ(p.bad_token, "") << script;
    std::vector<platform::KeyPress> out;
    for (const auto& e : p.events) {
        platform::KeyPress k = e.key;
        int c = k.word & 0xFF;
        if (caps && std::isalpha(c)) k.word = static_cast<uint16_t>(k.word ^ 0x20);
        out.push_back(k);
    }
    return out;
}
inline void push_keys(const std::vector<platform::KeyPress>& ks) {
    for (const auto& k : ks) platform::push_key(k);
    ASSERT_EQ(platform::key_buffer_size(), static_cast<int>(ks.size())) << "key buffer full";
}
inline void type(std::string_view script, bool caps = false) {
    push_keys(keys(script, caps));
}

class InputTest : public ::testing::Test {
  protected:
    // Also called again by a table test for each case.
    void SetUp() override {
        test_support::reset_through_input();
        // A read on an empty key buffer waits for ever: end the run instead.
        test_support::arm_watchdog(20);
        console::start_bare_console(nullptr, nullptr); // glyphs are recorded, not drawn
        console::set_window_scrolling(0);
        console::current_window().put_single = record_single;
        console::current_window().put_double = record_double;
        for (auto& row : g_cells)
            for (auto& c : row) c = ' ';
        g_draws.clear();
    }
    void TearDown() override { test_support::disarm_watchdog(); }
};

} // namespace input_test
