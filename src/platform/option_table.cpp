/*
 * Builds three things from one option table: getopt_long's input for parsing, an aligned help
 * text, and a manual page in roff. Parsed options come back as indexes into the caller's table, so
 * the caller must look them up in the same table it passed. Parsing stops at the first error, and
 * the message travels back in the result instead of being printed.
 */
#include "platform/option_table.h"

#include <getopt.h>

#include <sstream>

namespace platform {

namespace {

// With a short name this gives "-h, --help"; without one, and with an argument, "--dir DIR".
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
        // The escape \& prints nothing but moves the control character off the line start, so
        // ".SAV" becomes "\&.SAV" and stays text.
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

// Lines gather in para until a blank line flushes them. A run of blank lines adds no empty .PP,
// since para is already empty, and the last paragraph is flushed after the loop because no blank
// line need follow it.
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
    std::vector<option> longs;
    std::string shorts = ":"; // ':' back for a missing argument, '?' for an unknown option
    for (size_t i = 0; i < table.size(); ++i) {
        const OptionSpec& o = table[i];
        int has = o.arg == OptArg::none ? no_argument : required_argument;
        // Long options return 256 + their index; short ones their letter.
        longs.push_back(option{o.name, has, nullptr, static_cast<int>(256 + i)});
        if (o.short_name) shorts += std::string(1, o.short_name) + (has ? ":" : "");
    }
    // getopt_long is given no length; the zeroed entry ends the array.
    longs.push_back(option{nullptr, 0, nullptr, 0});
    ArgParse out;
    opterr = 0;
    optind = 0; // a fresh scan, also when called again in one process
    int long_index = -1;
    for (;;) {
        // Read before the call, because getopt_long moves optind past the word it takes. While
        // optind is still 0 the scan has not begun, and the first word is argv[1].
        const int prev = optind ? optind : 1;
        long_index = -1;
        int c = getopt_long(argc, argv, shorts.c_str(), longs.data(), &long_index);
        if (c == -1) break;
        const char* word = argv[prev < argc ? prev : argc - 1];
        if (c == '?') {
            out.error = "unknown option '" + std::string(word) + "'";
            return out;
        }
        if (c == ':') {
            // optopt carries the option's return value: 256 + index for a long option, the letter
            // for a short one. That tells which spelling the user typed.
            for (const auto& o : table)
                if ((optopt >= 256 && &o == &table[optopt - 256]) ||
                    (optopt < 256 && o.short_name == optopt))
                    out.error = spell(o, optopt >= 256) + " needs " + o.metavar;
            if (out.error.empty()) out.error = "'" + std::string(word) + "' needs a value";
            return out;
        }
        size_t index = 0;
        if (c >= 256) {
            index = static_cast<size_t>(c - 256);
        } else {
            while (index < table.size() && table[index].short_name != c) ++index;
        }
        out.args.push_back(ParsedArg{index, optarg ? optarg : ""});
    }
    if (optind < argc) out.error = "unexpected argument '" + std::string(argv[optind]) + "'";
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
        // The left column is 24 wide. A label that fills it or runs over gets its help on the next
        // line, indented by the same 24 spaces.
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
        // The font escapes are written raw. Only the table's own text goes through roff(), which
        // would turn the backslash of \fB into a printed one.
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
