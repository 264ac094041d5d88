// Carrying out the command line.
#pragma once

namespace play {

// Matches command_line against the command words and carries it out; a
// line that names no command is answered with the help text.
void execute_command();

// The help text, filled with the author's words.
void print_help();

} // namespace play
