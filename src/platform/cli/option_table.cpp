#include "platform/cli/option_table.h"

#include <sstream>

#include "platform/os/command_line.h"

namespace platform {

namespace {

std::string option_label(const OptionSpec& o) {
    std::string s;
    if (o.short_name) s += std::string("-") + o.short_name + ", ";
    s += std::string("--") + o.name;
    if (o.arg != OptArg::none) s += std::string(" ") + o.metavar;
    return s;
}

std::string spell(const OptionSpec& o, bool long_form) {
    return long_form || !o.short_name ? std::string("--") + o.name
                                      : std::string("-") + o.short_name;
}

// roff takes a leading '.' or '\'' as a request and '\' as an escape.
std::string roff(const std::string& text) {
    std::string out;
    bool line_start = true;
    for (char c : text) {
        if (line_start && (c == '.' || c == '\'')) out += "\\&";
        if (c == '\\')
            out += "\\e";
        else if (c == '-')
            out += "\\-";
        else
            out += c;
        line_start = c == '\n';
    }
    return out;
}

} // namespace

std::string roff_paragraphs(const std::string& text) {
    std::string out, para;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (line.empty()) {
            if (!para.empty()) out += ".PP\n" + roff(para);
            para.clear();
        } else {
            para += line + "\n";
        }
    }
    if (!para.empty()) out += ".PP\n" + roff(para);
    return out;
}

std::string roff_text(const std::string& text) {
    return roff(text);
}

ArgParse parse_args(int argc, char** argv, std::span<const OptionSpec> table) {
    std::vector<os::CommandLineOption> words;
    for (const OptionSpec& o : table)
        words.push_back({o.name, o.short_name, o.arg != OptArg::none});
    const os::CommandLineScan scan = os::scan_command_line(argc, argv, words);
    ArgParse out;
    if (scan.error == os::CommandLineError::unknown_option) {
        out.error = "unknown option '" + scan.word + "'";
    } else if (scan.error == os::CommandLineError::missing_value) {
        const OptionSpec& o = table[scan.option];
        out.error = spell(o, scan.long_form) + " needs " + o.metavar;
    } else if (!scan.operands.empty()) {
        out.error = "unexpected argument '" + scan.operands[0] + "'";
    } else {
        for (const os::CommandLineItem& item : scan.options)
            out.args.push_back(ParsedArg{item.option, item.value});
    }
    return out;
}

std::string help_text(const ProgramDoc& doc, std::span<const OptionSpec> table) {
    std::string s;
    std::istringstream usage(doc.usage);
    bool first = true;
    for (std::string line; std::getline(usage, line); first = false)
        s += (first ? "usage: " : "       ") + line + "\n";
    s += "\noptions:\n";
    for (const auto& o : table) {
        std::string left = "  " + option_label(o);
        if (left.size() < 24)
            left.resize(24, ' ');
        else
            left += "\n" + std::string(24, ' ');
        s += left + " " + o.help + "\n";
    }
    return s;
}

std::string man_page(const ProgramDoc& doc, std::span<const OptionSpec> table,
                     const std::string& version) {
    std::string upper;
    for (const char* p = doc.program; *p; ++p)
        upper += static_cast<char>(*p >= 'a' && *p <= 'z' ? *p - 'a' + 'A' : *p);
    std::string s = ".TH " + upper + " " + doc.section + " \"\" \"" + roff(version) + "\"\n";
    s += ".SH NAME\n" + std::string(doc.program) + " \\- " + roff(doc.summary) + "\n";
    s += ".SH SYNOPSIS\n";
    std::istringstream usage(doc.usage);
    for (std::string line; std::getline(usage, line);) s += ".br\n" + roff(line) + "\n";
    s += ".SH DESCRIPTION\n" + roff_paragraphs(doc.description);
    s += ".SH OPTIONS\n";
    for (const auto& o : table) {
        s += ".TP\n";
        if (o.short_name) s += "\\fB\\-" + std::string(1, o.short_name) + "\\fR, ";
        s += "\\fB\\-\\-" + roff(o.name) + "\\fR";
        if (o.arg != OptArg::none) s += " \\fI" + roff(o.metavar) + "\\fR";
        s += "\n" + roff(o.help) + "\n";
    }
    for (const auto& [title, text] : doc.sections)
        s += ".SH " + roff(title) + "\n" + roff_paragraphs(text);
    return s;
}

} // namespace platform
