#include "platform/os/command_line.h"
// getopt_long, which every system the program is built for has (MinGW too).

#include <getopt.h>

namespace platform::os {

CommandLineScan scan_command_line(int argc, char** argv, std::span<const CommandLineOption> table) {
    std::vector<option> longs;
    std::string shorts = ":"; // ':' back for a missing value, '?' for an unknown option
    for (size_t i = 0; i < table.size(); ++i) {
        const CommandLineOption& o = table[i];
        const int has = o.takes_value ? required_argument : no_argument;
        // Long options come back as 256 + their index, short ones as their letter.
        longs.push_back(option{o.name, has, nullptr, static_cast<int>(256 + i)});
        if (o.short_name) shorts += std::string(1, o.short_name) + (o.takes_value ? ":" : "");
    }
    longs.push_back(option{nullptr, 0, nullptr, 0});
    CommandLineScan out;
    opterr = 0;
    optind = 0; // a fresh scan, also when called again in one process
    for (;;) {
        optopt = 0;
        int c = getopt_long(argc, argv, shorts.c_str(), longs.data(), nullptr);
        if (c == -1) break;
        // "--flag=VALUE" for an option without a value is unknown here as
        // with glibc; MinGW's getopt calls it a missing value.
        if (c == ':' && optopt >= 256 && !table[static_cast<size_t>(optopt - 256)].takes_value)
            c = '?';
        if (c == '?' || c == ':') {
            // A short option is named by its letter (it may stand inside a
            // group); a long one by the word just read.
            const bool by_letter = optopt > 0 && optopt < 256;
            out.word = by_letter ? std::string("-") + static_cast<char>(optopt)
                                 : std::string(argv[optind - 1]);
            out.error =
                c == '?' ? CommandLineError::unknown_option : CommandLineError::missing_value;
            if (c == ':') {
                out.long_form = optopt >= 256;
                for (size_t i = 0; i < table.size(); ++i)
                    if (out.long_form ? optopt - 256 == static_cast<int>(i)
                                      : table[i].short_name == optopt)
                        out.option = i;
            }
            return out;
        }
        size_t index = 0;
        if (c >= 256) {
            index = static_cast<size_t>(c - 256);
        } else {
            while (index < table.size() && table[index].short_name != c) ++index;
        }
        out.options.push_back(CommandLineItem{index, optarg ? optarg : ""});
    }
    for (int i = optind; i < argc; ++i) out.operands.push_back(argv[i]);
    return out;
}

} // namespace platform::os
