/*
 * Prints an option table and a program's documentation as help text or as a roff manual page, and
 * holds the helpers for spelling options and reading whole numbers. The manual page is built
 * section by section: prose is split into paragraphs, options become tagged paragraphs, and both
 * pass through one escaping function. Nothing here keeps state between calls.
 */
#include "platform/cli/option_table.h"

#include <charconv>
#include <sstream>

namespace platform {

namespace {

std::string option_label(const OptionText& o) {
    std::string s;
    if (o.short_name) s += std::string("-") + o.short_name + ", ";
    s += std::string("--") + o.name;
    if (o.takes_value) s += std::string(" ") + o.metavar;
    return s;
}

// roff takes a leading '.' or '\'' as a request and '\' as an escape.
std::string roff(const std::string& text) {
    std::string out;
    bool line_start = true;
    for (char c : text) {
        // The zero-width \& keeps the character from standing first on the line: ".SAV" becomes
        // "\&.SAV" and prints as text, where roff would otherwise take it for a request.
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
        // Several blank lines in a row add no empty paragraph, because para is already empty at
        // the second one.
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

std::string option_spelling(const char* name, char short_name, bool long_form) {
    return long_form || !short_name ? std::string("--") + name : std::string("-") + short_name;
}

bool parse_whole_number(const std::string& text, int64_t& out) {
    const char* end = text.data() + text.size();
    // from_chars takes a minus sign but no plus sign or leading space. "12x" stops at the x, so p
    // differs from end and the text is refused; a number too large for 64 bits fails through ec.
    const auto [p, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && p == end && !text.empty();
}

std::string help_text(const ProgramDoc& doc, std::span<const OptionText> table) {
    std::string s;
    std::istringstream usage(doc.usage);
    bool first = true;
    for (std::string line; std::getline(usage, line); first = false)
        s += (first ? "usage: " : "       ") + line + "\n";
    s += "\noptions:\n";
    for (const auto& o : table) {
        std::string left = "  " + option_label(o);
        // Help words start after 25 characters either way: a short label is padded to 24 and one
        // space follows, while a label of 24 or more gets its help on the next line, indented
        // alike.
        if (left.size() < 24)
            left.resize(24, ' ');
        else
            left += "\n" + std::string(24, ' ');
        s += left + " " + o.help + "\n";
    }
    return s;
}

std::string man_options(std::span<const OptionText> options) {
    std::string s;
    for (const auto& o : options) {
        s += ".TP\n";
        if (o.short_name) s += "\\fB\\-" + std::string(1, o.short_name) + "\\fR, ";
        s += "\\fB\\-\\-" + roff(o.name) + "\\fR";
        if (o.takes_value) s += " \\fI" + roff(o.metavar) + "\\fR";
        s += "\n" + roff(o.help) + "\n";
    }
    return s;
}

std::string man_page(const ProgramDoc& doc, std::span<const OptionText> table,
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
    s += ".SH OPTIONS\n" + man_options(table);
    for (const auto& [title, text] : doc.sections)
        s += ".SH " + roff(title) + "\n" + roff_paragraphs(text);
    return s;
}

} // namespace platform
