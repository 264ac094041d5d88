#include <cstdlib>

#include "shell/program.h"

int main(int argc, char** argv) {
    // exit(), not a return: where main was suspended and resumed (the web
    // build), only exit() still runs the exit handlers that flush the files.
    std::exit(shell::program_main(argc, argv));
}
