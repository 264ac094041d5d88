/*
 * Builds the table of commands on the first call and returns that same table on every later one.
 */
#include "tool/commands.h"

namespace tool {

const std::vector<Command>& commands() {
    static const std::vector<Command> table = {
        export_command(), import_command(), save_command(),  pictures_command(),
        map_command(),    diff_command(),   check_command(), walkthrough_command(),
        html_command(),   link_command(),
    };
    return table;
}

} // namespace tool
