// Running another program and waiting for it.
#pragma once

#include <string>
#include <vector>

namespace platform::os {

// True when `program` names a file that can be run.
bool can_run(const std::string& program);

// Runs args[0] with the arguments args[1..] directly (no shell, so no
// argument is ever read as a command), its standard output and error to
// the file `output` (made anew; standard error to `error_output` instead
// when one is named), and waits for it. Its exit status; -1 when it could
// not be started or did not end by exiting.
int run_program(const std::vector<std::string>& args, const std::string& output,
                const std::string& error_output = {});

} // namespace platform::os
