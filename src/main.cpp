#include <cstdlib>

#include "platform/os/terminal.h"
#include "shell/program.h"

#ifdef __EMSCRIPTEN__
#include "data/data_file.h"

// For the page's links (web/share.js): the new game a link's difference is
// taken from, the same bytes glimmore-tool link starts from.
extern "C" const uint8_t* glim_fresh_game() {
    static data::DataImage fresh;
    data::make_fresh_data_image(fresh);
    return &fresh.blocks[0][0];
}
#endif

int main(int argc, char** argv) {
    // Output to the console started from, in bytes as on every system.
    platform::os::use_starting_console();
    platform::os::use_binary_standard_streams();
    // exit(), not a return: where main was suspended and resumed (the web
    // build), only exit() still runs the exit handlers that flush the files.
    std::exit(shell::program_main(argc, argv));
}
