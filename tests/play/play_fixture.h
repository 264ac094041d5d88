// Play mode on a bare console: the base window over the 640 x 480 screen with
// the built-in fonts, console text collected as UTF-8, every global record of
// the game as the reset before each test left it (zero), places without
// items, and helpers that build a small game in memory.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "common/johab.h"
#include "common/random.h"
#include "console/bare_console.h"
#include "console/text_window.h"
#include "data/data_file.h"
#include "data/globals.h"
#include "input/hangul_automaton.h"
#include "input/hangul_reader.h"
#include "platform/host/key_script.h"
#include "platform/host/keyboard.h"
#include "platform/host/surface.h"
#include "play/play_screen.h"
#include "play/runtime_state.h"
#include "support/keys.h"
#include "support/text.h"

namespace play_test {

using namespace test_support;

inline std::string g_text; // console text in UTF-8; "|" marks a positioned text

inline const console::TranscriptSink COLLECTING_SINK{
    [](const char* s, std::size_t n) { g_text += common::johab_to_utf8(s, n); },
    [] { g_text += '|'; }};

inline uint8_t pixel(int x, int y) {
    return platform::screen().pixels[y][x];
}

inline int place_of(int column, int row) {
    return column + 20 * row;
}

class PlayTest : public ::testing::Test {
  protected:
    void SetUp() override {
        console::start_bare_console();
        console::set_window_cells(play::MESSAGE_LEFT, play::MESSAGE_TOP, play::MESSAGE_RIGHT,
                                  play::MESSAGE_BOTTOM);
        g_text.clear();
        console::set_transcript_sink(&COLLECTING_SINK);

        std::memset(data::definitions.place_need_items, 0xFF,
                    sizeof data::definitions.place_need_items);
        for (int p = 0; p < data::PLACE_COUNT; ++p) {
            data::load_place(p);
            std::memset(data::place_buffer.items_obtained, 0xFF, 3);
            std::memset(data::place_buffer.shop_items, 0xFF, 5);
            data::store_place(p);
        }
        std::memset(&data::place_buffer, 0, sizeof data::place_buffer);
        for (auto& e : data::play_state.enemies) e = {-1, -1, -1, 0, 0};
        data::play_state.satiety = 100;
        data::play_state.stamina = 10;
        data::play_state.stamina_limit = 10;
    }

    // --- building a game ---------------------------------------------------

    static void path(int column, int row) {
        data::definitions.map_cells[place_of(column, row)] = 1;
    }
    static void hero_at(int column, int row) {
        data::play_state.column = column;
        data::play_state.row = row;
        data::play_state.place = place_of(column, row);
    }
    // Edits the stored record of a place.
    template <class F> static void with_place(int place, F edit) {
        data::load_place(place);
        edit(data::place_buffer);
        data::store_place(place);
    }
    static void name_item(int item, std::string_view utf8) {
        data::definitions.item_names[item].assign(jo(utf8));
    }
    static void name_enemy(int kind, std::string_view utf8) {
        data::definitions.enemy_names[kind].assign(jo(utf8));
    }
    static void name_place(int place, std::string_view utf8) {
        data::definitions.place_names[place].assign(jo(utf8));
    }
    static void enemy(int instance, int kind, int column, int row, int alive = 1) {
        data::play_state.enemies[instance] = {static_cast<int8_t>(kind),
                                              static_cast<int8_t>(column), static_cast<int8_t>(row),
                                              static_cast<uint8_t>(alive), 0};
    }
};

} // namespace play_test
