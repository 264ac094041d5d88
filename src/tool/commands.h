// One function per command, each defined in the command's own file; the
// table in commands.cpp lists them.
#pragma once

#include "tool/command_table.h"

namespace tool {

Command export_command();
Command import_command();
Command pictures_command();
Command save_command();
Command diff_command();
Command map_command();
Command check_command();
Command walkthrough_command();
Command html_command();
Command link_command();

} // namespace tool
