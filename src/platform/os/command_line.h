// Reading a command line against a table of options, the system's usual
// way: options and operands in any order, a long name also by an
// unambiguous prefix, "--name=VALUE" or "--name VALUE", "-xVALUE" or
// "-x VALUE", short flags grouped as "-ab", and "--" ending the options.
// What an option means is its table's business (platform/cli); this only
// tells the words apart.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <vector>

namespace platform::os {

struct CommandLineOption {
    const char* name; // long name, without "--"
    char short_name;  // 0: none
    bool takes_value;
};

struct CommandLineItem {
    size_t option; // index into the table
    std::string value;
};

enum class CommandLineError { none, unknown_option, missing_value };

struct CommandLineScan {
    std::vector<CommandLineItem> options; // in command-line order, up to an error
    std::vector<std::string> operands;    // in order; not filled after an error
    CommandLineError error = CommandLineError::none;
    std::string word;       // the word at fault, as typed ("--bad=1", "-x")
    size_t option = 0;      // missing_value: the option
    bool long_form = false; // missing_value: given by its long name
};

// Reads argv[1..argc-1]; may reorder argv's words (options first).
CommandLineScan scan_command_line(int argc, char** argv, std::span<const CommandLineOption> table);

} // namespace platform::os
