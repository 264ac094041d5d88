// A program's command line as one table: getopt_long parses from it, and
// the --help text and the manual page are printed from it, so the three
// never disagree.
#pragma once

#include <span>
#include <string>
#include <vector>

namespace platform {

enum class OptArg { none, text, number };

struct OptionSpec {
    const char* name; // long name, without "--"
    char short_name;  // 0: none
    OptArg arg;
    const char* metavar; // for options with an argument
    const char* help;    // one line
};

// What a manual page says besides the options (plain text; a blank line
// starts a new paragraph).
struct ProgramDoc {
    const char* program;     // "glimmore"
    const char* section;     // manual section, "6"
    const char* summary;     // the NAME line's words after the dash
    const char* usage;       // usage lines, one per line, without the leading "usage: "
    const char* description; // DESCRIPTION
    std::vector<std::pair<const char*, const char*>> sections; // further (title, text)
};

struct ParsedArg {
    size_t option; // index into the table
    std::string value;
};

struct ArgParse {
    std::vector<ParsedArg> args; // in command-line order
    std::string error;           // empty when the command line was good
};

// Parses argv with getopt_long against the table; operands are an error.
ArgParse parse_args(int argc, char** argv, std::span<const OptionSpec> table);

// "usage: ..." and one aligned line per option.
std::string help_text(const ProgramDoc& doc, std::span<const OptionSpec> table);

// Text for a manual page: roff's requests and escapes made plain.
std::string roff_text(const std::string& text);

// The same for text in paragraphs split by blank lines, each after .PP.
std::string roff_paragraphs(const std::string& text);

// The manual page in roff (man macros).
std::string man_page(const ProgramDoc& doc, std::span<const OptionSpec> table,
                     const std::string& version);

} // namespace platform
