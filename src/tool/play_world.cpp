#include "tool/play_world.h"

#include <cstring>

#include "common/random.h"
#include "console/base_window.h"
#include "console/device_ops.h"
#include "console/font_data.h"
#include "console/glyph_attributes.h"
#include "console/glyph_devices.h"
#include "console/glyphs.h"
#include "console/text_window.h"
#include "data/globals.h"
#include "gfx/graphics_device.h"
#include "play/play_screen.h"
#include "play/runtime_state.h"
#include "play/save_games.h"

namespace tool {

namespace {

// The console over the 640 x 480 screen in memory, as the program sets it
// up, so that the play functions may print and draw.
void start_console() {
    gfx::GraphicsDevice& dev = gfx::graphics_device();
    dev.device_kind = gfx::DEVICE_VGA;
    dev.max_x = 639;
    dev.max_y = 479;
    dev.graphics_on = 1;
    console::reset_device_ops();
    console::register_all_device_ops();
    console::select_device_kind_all(gfx::DEVICE_EGA);
    while (console::window_stack_depth() > 0) console::pop_window();
    console::create_base_window(639, 479);
    console::reset_glyph_attributes();
    console::set_hangul_font(&console::BUILTIN_HANGUL_FONT);
    console::set_ascii_font(console::BUILTIN_ASCII_FONT);
    console::set_window_scrolling(1);
    console::set_transcript_sink(nullptr);
}

} // namespace

void start_play_world(const data::DataImage& image, unsigned seed) {
    start_console();
    std::memcpy(&data::data_image, &image, sizeof image);
    std::memset(&data::place_buffer, 0, sizeof data::place_buffer);
    play::start_game(play::NEW_GAME);
    // Nobody sees the messages: they wrap instead of scrolling the window,
    // which would cost more than all the rest of a search.
    console::set_window_scrolling(0);
    play::game_cleared = play::game_over = false;
    common::srand(seed);
}

} // namespace tool
