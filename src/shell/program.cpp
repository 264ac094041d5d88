#include "shell/program.h"

#include <cstdio>

#include "editor/recovery_file.h"
#include "gfx/graphics_device.h"
#include "platform/host.h"
#include "platform/options.h"
#include "shell/data_blocks.h"
#include "shell/main_menu.h"
#include "shell/start_up.h"

namespace shell {

namespace {
constexpr const char* VERSION = "glimmore 0.1.0";
}

int program_main(int argc, char** argv) {
    platform::ParsedOptions opts = platform::parse_options(argc, argv);
    switch (opts.result) {
    case platform::ParseResult::help:
        std::fputs(platform::usage_text().c_str(), stdout);
        return 0;
    case platform::ParseResult::version:
        std::printf("%s\n", VERSION);
        return 0;
    case platform::ParseResult::error:
        std::fprintf(stderr, "glimmore: %s\n%s", opts.error.c_str(),
                     platform::usage_text().c_str());
        return 2;
    case platform::ParseResult::run:
        break;
    }
    switch (platform::host_start(opts.host)) {
    case platform::HostStart::ok:
        break;
    case platform::HostStart::usage_error:
    case platform::HostStart::script_error:
        return 2;
    }
    int status = 0;
    try {
        status = run_program(DATA_IMAGE_BLOCKS);
    } catch (const platform::QuitRequested&) {
        status = 0; // the window closed or the key script ran out
    }
    shut_down();
    return status;
}

void shut_down() {
    editor::write_recovery_file();
    gfx::close_graphics();
    platform::host_finish();
}

int run_program(const BlockSource& source) {
    DataBlocks blocks;
    if (!start_up(source, blocks)) return 0;
    run_main_menu();
    release_data_blocks(source, blocks);
    return 0;
}

} // namespace shell
