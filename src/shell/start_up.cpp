#include "shell/start_up.h"

#include <cstdint>
#include <cstdio>

#include "common/random.h"
#include "console/console_start.h"
#include "console/text_window.h"
#include "data/name_tables.h"
#include "editor/editor_hooks.h"
#include "gfx/graphics_device.h"
#include "platform/host/clock.h"
#include "platform/os/terminal.h"
#include "play/game_screens.h"
#include "play/test_play.h"
#include "shell/title_screens.h"

namespace shell {

namespace {

// The graphics screen is not up yet: the message goes to the text screen.
void report_no_memory() {
    if (platform::os::is_terminal(platform::os::Stream::output))
        std::fputs("\x1b[H\x1b[2J", stdout);
    std::fputs(NOT_ENOUGH_MEMORY, stdout);
    std::fflush(stdout);
}

} // namespace

void seed_random() {
    common::srand(platform::random_seed());
}

bool start_up(const BlockSource& source, DataBlocks& blocks) {
    data::build_name_tables();
    if (!acquire_data_blocks(source, blocks)) {
        report_no_memory();
        release_data_blocks(source, blocks);
        return false;
    }
    console::start_graphics_and_console();
    console::set_window_scrolling(1);
    seed_random();
    console::clear_window();
    // Play mode shows the title and ending screens through these.
    play::set_game_screens(show_title_screen, show_ending_screen);
    editor::set_title_preview(preview_title_and_ending);
    editor::set_test_play(play::run_test_play);
    return true;
}

} // namespace shell
