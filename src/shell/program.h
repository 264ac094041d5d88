#pragma once

namespace shell {

// The whole program: command line, host start, start-up, main menu.
int program_main(int argc, char** argv);

} // namespace shell
