// A program's command line as one table, one entry per option: its words,
// its line of help, the range of a number it takes and what it does. The
// command line is read from it, and the --help text and the manual page
// are printed from it, so they never disagree. Both programs (glimmore and
// glimmore-tool) keep their options in this one type, each over its own
// settings.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/os/command_line.h"

namespace platform {

enum class OptArg { none, text, number };

// The values a number option takes, both ends included.
struct NumberRange {
    int64_t min = 0;
    int64_t max = 0;
};

// The value an option was given: its text, and for a number option the
// number (already in its range).
struct OptionValue {
    const std::string& text;
    int64_t number;
};

template <class Settings> struct Option {
    // What the option does to the settings; false when the value does not
    // do, with the reason in `error`.
    using Apply = bool (*)(Settings&, const OptionValue&, std::string& error);

    const char* name; // long name, without "--"
    char short_name;  // 0: none
    OptArg arg;
    const char* metavar; // for options with a value
    const char* help;    // one line
    // Null where the program reads the option by its name itself.
    Apply apply = nullptr;
    NumberRange range = {}; // OptArg::number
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

// The table's words, for reading a command line.
template <class Settings>
std::vector<os::CommandLineOption> command_line_words(std::span<const Option<Settings>> table) {
    std::vector<os::CommandLineOption> words;
    for (const Option<Settings>& o : table)
        words.push_back({o.name, o.short_name, o.arg != OptArg::none});
    return words;
}

// "--name" or "-n", as the option was given.
std::string option_spelling(const char* name, char short_name, bool long_form);

// Reads the command line against the table; operands are an error.
template <class Settings>
ArgParse parse_args(int argc, char** argv, std::span<const Option<Settings>> table) {
    const os::CommandLineScan scan = os::scan_command_line(argc, argv, command_line_words(table));
    ArgParse out;
    if (scan.error == os::CommandLineError::unknown_option) {
        out.error = "unknown option '" + scan.word + "'";
    } else if (scan.error == os::CommandLineError::missing_value) {
        const Option<Settings>& o = table[scan.option];
        out.error = option_spelling(o.name, o.short_name, scan.long_form) + " needs " + o.metavar;
    } else if (!scan.operands.empty()) {
        out.error = "unexpected argument '" + scan.operands[0] + "'";
    } else {
        for (const os::CommandLineItem& item : scan.options)
            out.args.push_back(ParsedArg{item.option, item.value});
    }
    return out;
}

// A whole decimal number, nothing before or after it.
bool parse_whole_number(const std::string& text, int64_t& out);

// The option's value applied to the settings: a number option's text must
// be a whole number within its range. False with `error` set otherwise.
template <class Settings>
bool apply_option(const Option<Settings>& o, const std::string& text, Settings& settings,
                  std::string& error) {
    int64_t n = 0;
    if (o.arg == OptArg::number) {
        if (!parse_whole_number(text, n)) {
            error = std::string("--") + o.name + " needs a number, not '" + text + "'";
            return false;
        }
        if (n < o.range.min || n > o.range.max) {
            error = std::string("--") + o.name + " " + text + " is out of range";
            return false;
        }
    }
    return !o.apply || o.apply(settings, OptionValue{text, n}, error);
}

// One option's words and help as the help text and the manual page show them.
struct OptionText {
    const char* name;
    char short_name;
    bool takes_value;
    const char* metavar;
    const char* help;
};

template <class Settings>
std::vector<OptionText> option_texts(std::span<const Option<Settings>> table) {
    std::vector<OptionText> texts;
    for (const Option<Settings>& o : table)
        texts.push_back({o.name, o.short_name, o.arg != OptArg::none, o.metavar, o.help});
    return texts;
}

// "usage: ..." and one aligned line per option.
std::string help_text(const ProgramDoc& doc, std::span<const OptionText> options);

// The manual page in roff (man macros).
std::string man_page(const ProgramDoc& doc, std::span<const OptionText> options,
                     const std::string& version);

// The options as a manual page's tagged paragraphs.
std::string man_options(std::span<const OptionText> options);

// Text for a manual page: roff's requests and escapes made plain.
std::string roff_text(const std::string& text);

// The same for text in paragraphs split by blank lines, each after .PP.
std::string roff_paragraphs(const std::string& text);

} // namespace platform
