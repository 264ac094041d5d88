#pragma once

namespace shell {

struct BlockSource;

// The whole program: command line, host start, start-up, main menu.
// Returns the exit status; the exit handlers put the display back.
int program_main(int argc, char** argv);

// Start-up and the main menu, with the data image's blocks from `source`;
// 0 after quit and after a start-up without memory.
int run_program(const BlockSource& source);

} // namespace shell
