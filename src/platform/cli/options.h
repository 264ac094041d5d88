// The command line. Each option is documented where it is defined; --help
// and the manual page are printed from the same table.
#pragma once

#include <string>

#include "platform/host/host.h"

namespace platform {

enum class ParseResult { run, help, version, error };

struct ParsedOptions {
    ParseResult result = ParseResult::run;
    HostOptions host;
    // --test-play X,Y: the 1-based cell to play from at once; 0 for none.
    int test_play_column = 0, test_play_row = 0;
    std::string error; // for ParseResult::error
};

ParsedOptions parse_options(int argc, char** argv);
std::string usage_text();
// The manual page, "version" on its title line.
std::string man_page_text(const std::string& version);

} // namespace platform
