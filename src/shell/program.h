#pragma once

#include <string>

namespace shell {

struct BlockSource;

// The whole program: command line, host start, start-up, main menu, and
// the end (also after a quit request unwound to here). Returns the exit
// status.
int program_main(int argc, char** argv);

// The program's end, in order: unsaved make-mode work to the recovery
// file, the graphics mode left, the host's files written and its window
// closed.
void shut_down();

// What --version prints: the program's version and the data format.
std::string version_text();

// Start-up and the main menu, with the data image's blocks from `source`;
// 0 after quit and after a start-up without memory. With a 1-based test
// cell (column and row both above 0) the game in the data file is played
// from there at once instead, and the program ends with it.
int run_program(const BlockSource& source, int test_column = 0, int test_row = 0);

} // namespace shell
