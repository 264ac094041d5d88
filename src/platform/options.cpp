/*
 * Turns the command line into a ParsedOptions and prints the help text, both from one table of
 * options. parse_options splits each word into name and value, looks the name up with find and
 * hands both to apply, which converts the value and stores it in the HostOptions. The first error
 * ends the parse with its message. Rules between options are checked only after the last word, so
 * their order does not matter.
 */
#include "platform/options.h"

#include <charconv>
#include <cstring>
#include <string_view>

namespace platform {

namespace {

enum class Arg { none, text, number };

struct OptionDef {
    const char* name;
    Arg arg;
    const char* metavar;
    const char* help;
};

// A new option needs a row here and a branch in apply: the row alone makes it accepted and listed
// in the help, but stores nothing.
constexpr OptionDef OPTIONS[] = {
    {"--dir", Arg::text, "DIR", "work in DIR (where glimmore.dat and .SAV files are)"},
    {"--scale", Arg::number, "N", "window scale factor (default: the largest that fits)"},
    {"--fullscreen", Arg::none, "", "start in full screen (Alt+Enter toggles)"},
    {"--tick-rate", Arg::number, "N", "play-loop ticks per second (default 500)"},
    {"--seed", Arg::number, "N", "seed the random generator with N instead of the clock"},
    {"--headless", Arg::none, "", "run without a window, from a key script"},
    {"--keys", Arg::text, "FILE", "key script for --headless (- for standard input)"},
    {"--screenshot", Arg::text, "FILE", "write the screen at the end of the run as PNG"},
    {"--transcript", Arg::text, "FILE", "write all console text to FILE in UTF-8"},
    {"--sound-log", Arg::text, "FILE", "log every speaker change (ms and Hz, or off)"},
    {"--help", Arg::none, "", "show this help and exit"},
    {"--version", Arg::none, "", "show the version and exit"},
};

const OptionDef* find(std::string_view name) {
    for (const auto& o : OPTIONS)
        if (name == o.name) return &o;
    return nullptr;
}

// The whole string must be a decimal number that fits a long: "12" passes, while "12x" stops
// before the end, and "", " 12" and "+12" do not parse at all.
bool to_number(const char* s, long& out) {
    const char* end = s + std::strlen(s);
    auto [p, ec] = std::from_chars(s, end, out);
    return ec == std::errc() && p == end && *s;
}

// The name must already be in the table, since find's result is used unchecked, and value must not
// be null: parse_options passes "" for an option without one.
bool apply(HostOptions& h, std::string_view name, const char* value, std::string& err) {
    long n = 0;
    const OptionDef* o = find(name);
    if (o->arg == Arg::number && !to_number(value, n)) {
        err = std::string(name) + " needs a number, not '" + value + "'";
        return false;
    }
    if (name == "--dir")
        h.dir = value;
    else if (name == "--scale")
        h.scale = static_cast<int>(n);
    else if (name == "--fullscreen")
        h.fullscreen = true;
    else if (name == "--tick-rate")
        h.tick_rate = static_cast<int>(n);
    else if (name == "--seed")
        h.has_seed = true, h.seed = static_cast<uint32_t>(n);
    else if (name == "--headless")
        h.headless = true;
    else if (name == "--keys")
        h.keys_file = value;
    else if (name == "--screenshot")
        h.screenshot_file = value;
    else if (name == "--transcript")
        h.transcript_file = value;
    else if (name == "--sound-log")
        h.sound_log_file = value;
    // Checked on the long n, not on the stored field, which may have been narrowed. The field is
    // already set by then, so a caller must drop the options on false. A scale of 0 passes.
    if ((name == "--tick-rate" && (n < 1 || n > 100000)) ||
        (name == "--scale" && (n < 0 || n > 16)) ||
        (name == "--seed" && (n < 0 || n > 0xFFFFFFFFL))) {
        err = std::string(name) + " " + value + " is out of range";
        return false;
    }
    return true;
}

} // namespace

ParsedOptions parse_options(int argc, char** argv) {
    ParsedOptions out;
    for (int i = 1; i < argc; ++i) {
        std::string_view a = argv[i];
        const char* value = nullptr;
        std::string name(a);
        // Only the first '=' splits, so "--dir=a=b" gives the value "a=b". The value points into
        // argv and keeps its terminating null; "--dir=" gives an empty value, not a missing one.
        if (auto eq = a.find('='); a.substr(0, 2) == "--" && eq != std::string_view::npos) {
            name = std::string(a.substr(0, eq));
            value = argv[i] + eq + 1;
        }
        const OptionDef* o = find(name);
        if (!o) {
            out.result = ParseResult::error;
            out.error = "unknown option '" + std::string(a) + "'";
            return out;
        }
        // Help and version end the parse at once with default options, but an error in an earlier
        // word has already returned.
        if (name == "--help") return ParsedOptions{ParseResult::help, {}, {}};
        if (name == "--version") return ParsedOptions{ParseResult::version, {}, {}};
        if (o->arg != Arg::none && !value) {
            if (i + 1 >= argc) {
                out.result = ParseResult::error;
                out.error = name + " needs " + o->metavar;
                return out;
            }
            // The next word is taken whatever it looks like, so "--keys -" works and "--scale -1"
            // reaches the range check.
            value = argv[++i];
        }
        if (!apply(out.host, name, value ? value : "", out.error)) {
            out.result = ParseResult::error;
            return out;
        }
    }
    if (out.host.headless && out.host.keys_file.empty()) {
        out.result = ParseResult::error;
        out.error = "--headless needs --keys FILE";
    } else if (!out.host.headless && !out.host.keys_file.empty()) {
        out.result = ParseResult::error;
        out.error = "--keys works only with --headless";
    }
    return out;
}

std::string usage_text() {
    std::string s =
        "usage: glimmore [options]\n"
        "       glimmore --headless --keys FILE [--screenshot FILE] [--transcript FILE]\n"
        "                [--sound-log FILE] [--dir DIR] [--seed N] [--tick-rate N]\n\n"
        "options:\n";
    for (const auto& o : OPTIONS) {
        std::string left =
            std::string("  ") + o.name + (o.arg != Arg::none ? std::string(" ") + o.metavar : "");
        // Pads short names so the help texts line up; a longer one is never cut.
        if (left.size() < 22) left.resize(22, ' ');
        s += left + " " + o.help + "\n";
    }
    return s;
}

} // namespace platform
