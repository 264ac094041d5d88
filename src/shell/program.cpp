#include "shell/program.h"

#include <cstdio>
#include <string>

#include "common/johab.h"
#include "data/globals.h"
#include "editor/file_notice.h"
#include "gfx/graphics_device.h"
#include "input/hangul_automaton.h"
#include "platform/cli/options.h"
#include "platform/host/host.h"
#include "platform/host/termination.h"
#include "play/test_play.h"
#include "shell/data_blocks.h"
#include "shell/main_menu.h"
#include "shell/start_up.h"

namespace shell {

#ifndef GLIMMORE_VERSION
#define GLIMMORE_VERSION "0.0.0"
#endif

std::string version_text() {
    return "glimmore " GLIMMORE_VERSION "\n"
           "data format 1.2: reads and writes glimmore.dat (192000 bytes) and .SAV save games "
           "(3178 bytes)\n";
}

namespace {

platform::TitleInfo title_info() {
    const auto& t = data::definitions.game_title;
    const std::string_view v = t.view();
    return platform::TitleInfo{common::johab_to_utf8(v.data(), v.size()), input::hangul_mode,
                               play::test_play_active()};
}

} // namespace

int program_main(int argc, char** argv) {
    platform::ParsedOptions opts = platform::parse_options(argc, argv);
    switch (opts.result) {
    case platform::ParseResult::help:
        std::fputs(platform::usage_text().c_str(), stdout);
        return 0;
    case platform::ParseResult::version:
        std::fputs(version_text().c_str(), stdout);
        return 0;
    case platform::ParseResult::error:
        std::fprintf(stderr, "glimmore: %s\nTry 'glimmore --help' for the options.\n",
                     opts.error.c_str());
        return 2;
    case platform::ParseResult::run:
        break;
    }
    // The window library must find the handlers in place; a headless run
    // gets them once its key script is read, so that Ctrl+C still stops a
    // script being typed at the terminal or coming down a pipe.
    const bool headless = opts.host.headless;
    if (!headless) platform::catch_termination_signals();
    switch (platform::host_start(opts.host)) {
    case platform::HostStart::ok:
        break;
    case platform::HostStart::usage_error:
    case platform::HostStart::script_error:
        return 2;
    case platform::HostStart::device_error:
        return 1;
    }
    if (headless) platform::catch_termination_signals();
    int status = 0;
    try {
        platform::set_title_source(title_info);
        status = run_program(DATA_IMAGE_BLOCKS, opts.test_play_column, opts.test_play_row);
    } catch (const platform::QuitRequested&) {
        // The window closed, the key script ran out, or a signal asked the
        // program to end (its status says which, as a shell expects).
        const int sig = platform::termination_signal();
        status = sig ? 128 + sig : 0;
    }
    shut_down();
    return status;
}

void shut_down() {
    platform::stop_taking_termination_requests();
    {
        // Told on the screen too, which nothing may take away meanwhile.
        const platform::QuitDeferral hold;
        editor::keep_unsaved_work();
    }
    gfx::close_graphics();
    platform::host_finish();
}

int run_program(const BlockSource& source, int test_column, int test_row) {
    DataBlocks blocks;
    if (!start_up(source, blocks)) return 0;
    if (test_column > 0 && test_row > 0) {
        load_game_data();
        play::run_test_play(test_column - 1, test_row - 1);
    } else {
        run_main_menu();
    }
    release_data_blocks(source, blocks);
    return 0;
}

} // namespace shell
