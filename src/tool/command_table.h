// glimmore-tool's commands: one table entry each, from which the option
// parsing and every --help text are made. A command lives in its own file
// and is added to the table in commands.cpp.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/cli/option_table.h"

namespace tool {

// Exit statuses of every command.
constexpr int EXIT_OK = 0;
constexpr int EXIT_DIFFERENT = 1; // diff: the files differ; check, walkthrough: no clear
constexpr int EXIT_ERROR = 2;     // usage error, unreadable input, a mistake in it, no output
// What they mean, for --help and the manual page.
constexpr const char EXIT_STATUS_TEXT[] =
    "0 done, 1 the files differ (diff), a player would be\n"
    "stopped (check) or no way to the clear was proven (walkthrough), 2 an error\n"
    "(nothing written).";

struct Invocation {
    std::map<std::string, std::string> options; // by long name; flags map to ""
    std::vector<std::string> operands;

    bool has(const std::string& name) const { return options.count(name) != 0; }
    std::string value(const std::string& name, const std::string& fallback) const {
        const auto it = options.find(name);
        return it == options.end() ? fallback : it->second;
    }
};

// The program's option table type; a command's options have no handler of
// their own: their values are kept by name for the command to read.
using Option = platform::Option<Invocation>;
using platform::OptArg;

struct Command {
    const char* name;
    const char* usage;   // operands and options after the command name
    const char* summary; // one line for the command list
    const char* details; // paragraphs for the command's --help
    std::vector<Option> options;
    size_t min_operands;
    size_t max_operands;
    int (*run)(const Invocation&);
};

const std::vector<Command>& commands();

std::string tool_help();
std::string command_help(const Command& command);

// The whole command line: the command's exit status.
int run_tool(int argc, char** argv);

} // namespace tool
