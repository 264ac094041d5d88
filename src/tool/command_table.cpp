/*
 * Turns the command line into a call of one command and prints the help texts, all from the table
 * that commands() returns. run_tool answers help requests itself or finds the command; run_command
 * then scans the remaining words into an Invocation, checks it and calls the command's run
 * function. Usage mistakes go to standard error with EXIT_ERROR, help to standard output with
 * EXIT_OK.
 */
#include "tool/command_table.h"

#include <cstring>
#include <iostream>
#include <sstream>

namespace tool {

namespace {

// Appended to a command's own options by both run_command and command_help, so a table entry
// leaves it out.
const Option HELP_OPTION{"help", 'h', OptArg::none, "", "show this help"};

const Command* find_command(const std::string& name) {
    for (const Command& c : commands())
        if (name == c.name) return &c;
    return nullptr;
}

// Four spaces stand in for a missing short name, as wide as "-o, ", so the long names line up.
std::string option_label(const Option& o) {
    std::string s = o.short_name ? std::string("-") + o.short_name + ", " : "    ";
    s += std::string("--") + o.name;
    if (o.arg != OptArg::none) s += std::string(" ") + o.metavar;
    return s;
}

int usage_error(const std::string& message, const Command* command) {
    std::cerr << "glimmore-tool: " << message << "\n";
    if (command)
        std::cerr << "usage: glimmore-tool " << command->name << " " << command->usage
                  << "\n(glimmore-tool " << command->name << " --help tells more)\n";
    else
        std::cerr << "(glimmore-tool --help lists the commands)\n";
    return EXIT_ERROR;
}

// argv[0] is the command's name here, not the program's: run_tool has moved argv on by one.
int run_command(const Command& command, int argc, char** argv) {
    std::vector<Option> all = command.options;
    all.push_back(HELP_OPTION);
    const platform::os::CommandLineScan scan =
        platform::os::scan_command_line(argc, argv, platform::command_line_words<Invocation>(all));

    Invocation inv;
    // Done before scan.error is looked at, so a help option the scan recorded wins over a mistake
    // in the line. item.option is an index into all, the same list the scan was given.
    for (const platform::os::CommandLineItem& item : scan.options) {
        const Option& o = all[item.option];
        if (o.name == std::string("help")) {
            std::cout << command_help(command);
            return EXIT_OK;
        }
        // A repeated option keeps its last value.
        inv.options[o.name] = item.value;
    }
    if (scan.error == platform::os::CommandLineError::unknown_option)
        return usage_error("unknown option " + scan.word, &command);
    if (scan.error == platform::os::CommandLineError::missing_value)
        return usage_error("option " + scan.word + " needs a value", &command);
    inv.operands = scan.operands;
    // Run functions index operands without a check of their own and rely on these two limits.
    if (inv.operands.size() < command.min_operands)
        return usage_error("too few operands", &command);
    if (inv.operands.size() > command.max_operands)
        return usage_error("too many operands", &command);
    return command.run(inv);
}

} // namespace

std::string tool_help() {
    std::ostringstream s;
    s << "usage: glimmore-tool COMMAND [ARGUMENTS]\n\n"
         "Author tools for GLIMMORE games: a game as JSON and back, pictures as PNG,\n"
         "a map poster, save games as JSON, and the fields two games differ in.\n\n"
         "Commands:\n";
    for (const Command& c : commands()) {
        std::string name = c.name;
        // A six-letter name is padded to 11 columns and one of 11 letters to 13, so at least two
        // spaces follow.
        name.resize(std::max<size_t>(name.size() + 2, 11), ' ');
        s << "  " << name << c.summary << "\n";
    }
    s << "\nglimmore-tool COMMAND --help tells more about a command.\n"
      << "Exit status: " << EXIT_STATUS_TEXT << "\n";
    return s.str();
}

std::string command_help(const Command& command) {
    std::ostringstream s;
    s << "usage: glimmore-tool " << command.name << " " << command.usage << "\n\n"
      << command.summary << ".\n";
    if (command.details && *command.details) s << "\n" << command.details;
    s << "\nOptions:\n";
    std::vector<Option> all = command.options;
    all.push_back(HELP_OPTION);
    for (const Option& o : all) {
        std::string label = option_label(o);
        label.resize(std::max<size_t>(label.size() + 2, 24), ' ');
        s << "  " << label << o.help << "\n";
    }
    return s.str();
}

int run_tool(int argc, char** argv) {
    if (argc < 2) return usage_error("no command given", nullptr);
    const std::string first = argv[1];
    if (first == "--help" || first == "-h" || first == "help") {
        if (first == "help" && argc > 2) {
            if (const Command* c = find_command(argv[2])) {
                std::cout << command_help(*c);
                return EXIT_OK;
            }
            return usage_error(std::string("no command ") + argv[2], nullptr);
        }
        std::cout << tool_help();
        return EXIT_OK;
    }
    const Command* command = find_command(first);
    if (!command) return usage_error("no command " + first, nullptr);
    return run_command(*command, argc - 1, argv + 1);
}

} // namespace tool
