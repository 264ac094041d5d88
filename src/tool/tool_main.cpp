#include "platform/os/terminal.h"
#include "tool/command_table.h"

int main(int argc, char** argv) {
    // Games, save games and pictures go through pipes as bytes.
    platform::os::use_binary_standard_streams();
    return tool::run_tool(argc, argv);
}
