/*
 * Draws flicker characters over a text cell by cell and then prints the settled part, one
 * character longer each time. Each flicker adds its cost to a running debt in microseconds, which
 * spend_effect_time waits out in whole milliseconds and which carries over between calls.
 */
#include "widgets/reveal_text.h"

#include <cstring>

#include "common/random.h"
#include "console/text_window.h"
#include "platform/host/clock.h"
#include "platform/host/transcript.h"
#include "widgets/reset_state.h"

namespace widgets {

namespace {

constexpr int MAX_REVEAL = 80;
constexpr uint32_t FLICKER_CHARACTER_US = 50;

uint32_t g_owed_us = 0;

// A flicker is decoration: the transcript keeps the text that settles.
void print_flicker(int col, int row, char c) {
    platform::set_transcript_muted(true);
    console::console_printf_cell(col, row, "%c", c);
    platform::set_transcript_muted(false);
    spend_effect_time(FLICKER_CHARACTER_US);
}

} // namespace

void spend_effect_time(uint32_t us) {
    g_owed_us += us;
    if (g_owed_us < 1000) return;
    platform::delay_ms(g_owed_us / 1000);
    // The rest stays owed: 20 flickers of 50 us make one wait of 1 ms.
    g_owed_us %= 1000;
}

void reveal_text(int col, int row, const char* text, const char* pool, int use_pool, int mode,
                 int repeats, int delay_ms) {
    const int length = static_cast<int>(strnlen(text, MAX_REVEAL));
    // The pool is measured even when use_pool is 0, so it must be a valid text then too.
    const int pool_length = static_cast<int>(strnlen(pool, MAX_REVEAL));
    // 20 repeats over 10 characters become 20 / 5 + 1 = 5 for each position.
    if (mode == 0) repeats = mode0_repeats(repeats, length);
    auto random_char = [&] {
        return use_pool == 0 ? text[common::R(length)] : pool[common::R(pool_length)];
    };
    for (int i = 0; i < length; ++i) {
        for (int k = 0; k < repeats; ++k) {
            if (mode == 0) {
                for (int j = length - 1; j > i; --j)
                    if (text[j] != ' ') print_flicker(col + j, row, random_char());
            }
            if ((mode == 0 || mode == 1) && text[i] != ' ') {
                print_flicker(col + i, row, random_char());
                platform::delay_ms(static_cast<uint32_t>(delay_ms < 0 ? 0 : delay_ms));
            }
        }
        // Overwrites the last flicker at position i; spaces, which never flicker, are drawn here
        // too.
        console::console_printf_cell(col, row, "%.*s", i + 1, text);
    }
}

namespace detail {
void reset_reveal_text() {
    g_owed_us = 0;
}
} // namespace detail

} // namespace widgets
