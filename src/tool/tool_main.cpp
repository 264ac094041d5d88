/*
 * Passes the command line to run_tool and returns its result.
 */
#include "tool/command_table.h"

int main(int argc, char** argv) {
    return tool::run_tool(argc, argv);
}
