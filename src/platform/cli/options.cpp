#include "platform/cli/options.h"

#include <charconv>
#include <cstring>
#include <string_view>

#include "platform/cli/option_table.h"

namespace platform {

namespace {

constexpr OptionSpec OPTIONS[] = {
    {"dir", 0, OptArg::text, "DIR", "work in DIR (glimmore.dat, save games); made if missing"},
    {"sample", 0, OptArg::none, "", "play the sample game (in the per-user folder, or DIR)"},
    {"scale", 0, OptArg::number, "N", "window scale factor (default: the largest that fits)"},
    {"fullscreen", 0, OptArg::none, "", "start in full screen (Alt+Enter toggles)"},
    {"tick-rate", 0, OptArg::number, "N", "play-loop ticks per second (default 500)"},
    {"seed", 0, OptArg::number, "N", "seed the random generator with N instead of the clock"},
    {"test-play", 0, OptArg::text, "X,Y", "play at once from column X, row Y (1-20), no title"},
    {"headless", 0, OptArg::none, "", "run without a window, from a key script"},
    {"keys", 0, OptArg::text, "FILE", "key script for --headless (- for standard input)"},
    {"screenshot", 0, OptArg::text, "FILE", "write the screen at the end of the run as PNG"},
    {"transcript", 0, OptArg::text, "FILE", "write all console text to FILE in UTF-8"},
    {"sound-log", 0, OptArg::text, "FILE", "log every speaker change (ms and Hz, or off)"},
    {"help", 'h', OptArg::none, "", "show this help and exit"},
    {"version", 'V', OptArg::none, "", "show the program's version and data format, and exit"},
};

const ProgramDoc DOC = {
    "glimmore",
    "6",
    "make and play small Korean text role-playing games",
    "glimmore [options]\n"
    "glimmore --headless --keys FILE [--screenshot FILE] [--transcript FILE]\n"
    "         [--sound-log FILE] [--dir DIR] [--seed N] [--tick-rate N]",
    "GLIMMORE is a program in which one person makes a small Korean text role-playing game "
    "(make mode) and plays it (play mode), on a 640 x 480 screen of 16 colours. Hangul is "
    "typed on the 2-beolsik layout and composed by the program itself.\n"
    "\n"
    "The program works in the folder it is started in, or in DIR given with --dir: it reads "
    "and writes glimmore.dat there (data format 1.2), creating it with defaults when missing, "
    "and keeps .SAV save games beside it. With --sample it plays the sample game in "
    "$XDG_DATA_HOME/glimmore/sample (by default ~/.local/share/glimmore/sample), or in DIR: "
    "the game is copied there when the folder holds no glimmore.dat yet, and never replaced "
    "afterwards, so the player's saves and edits stay; the folder is named at the start. Relative "
    "file names given to --keys, --screenshot, "
    "--transcript and --sound-log are taken from the folder the program was started in.",
    {{"KEYS",
      "Alt+Enter toggles full screen. F11, like the Hangul/English key of a Korean keyboard, "
      "toggles typing between Hangul and English; the window title shows which is in force. "
      "F12 writes a screenshot shotNNNN.png into the working folder; the window title names "
      "it. Closing the window goes through the program's own leave and quit questions."},
     {"KEY SCRIPTS",
      "A key script is plain text: each printable character is that key, << is <, line "
      "breaks are ignored, and <Enter>, <Esc>, <Tab>, <Backspace>, <Space>, <Up>, <Down>, "
      "<Left>, <Right>, <Home>, <End>, <PgUp>, <PgDn>, <Ins>, <Del>, <F1> to <F12> name keys, "
      "each optionally with Shift+, Ctrl+ and Alt+ prefixes. <wait MS> lets MS milliseconds "
      "pass; <shot FILE> writes a screenshot. The run ends when the script is used up."},
     {"EXIT STATUS", "0 on a normal end or the end of the key script; 1 on a fatal device "
                     "error (no display); 2 on a usage error or a malformed key script."},
     {"FILES",
      "glimmore.dat: the game being made and played. *.SAV: save games. GLIMMORE.REC: the "
      "work of make mode that was not saved when the program ended; when the working folder "
      "cannot be written it goes to $XDG_STATE_HOME/glimmore/ (by default "
      "~/.local/state/glimmore/), or, with no home folder, stays in the working folder."}},
};

bool to_number(const std::string& s, long& out) {
    const char* end = s.data() + s.size();
    auto [p, ec] = std::from_chars(s.data(), end, out);
    return ec == std::errc() && p == end && !s.empty();
}

bool apply(HostOptions& h, std::string_view name, const std::string& value, std::string& err) {
    long n = 0;
    if ((name == "scale" || name == "tick-rate" || name == "seed") && !to_number(value, n)) {
        err = "--" + std::string(name) + " needs a number, not '" + value + "'";
        return false;
    }
    if (name == "dir")
        h.dir = value;
    else if (name == "scale")
        h.scale = static_cast<int>(n);
    else if (name == "sample")
        h.sample = true;
    else if (name == "fullscreen")
        h.fullscreen = true;
    else if (name == "tick-rate")
        h.tick_rate = static_cast<int>(n);
    else if (name == "seed")
        h.has_seed = true, h.seed = static_cast<uint32_t>(n);
    else if (name == "headless")
        h.headless = true;
    else if (name == "keys")
        h.keys_file = value;
    else if (name == "screenshot")
        h.screenshot_file = value;
    else if (name == "transcript")
        h.transcript_file = value;
    else if (name == "sound-log")
        h.sound_log_file = value;
    if ((name == "tick-rate" && (n < 1 || n > 100000)) || (name == "scale" && (n < 0 || n > 16)) ||
        (name == "seed" && (n < 0 || n > 0xFFFFFFFFL))) {
        err = "--" + std::string(name) + " " + value + " is out of range";
        return false;
    }
    return true;
}

// "X,Y" with each of them 1-20.
bool parse_cell(const std::string& value, ParsedOptions& out) {
    const size_t comma = value.find(',');
    long x = 0, y = 0;
    if (comma == std::string::npos || !to_number(value.substr(0, comma), x) ||
        !to_number(value.substr(comma + 1), y) || x < 1 || x > 20 || y < 1 || y > 20) {
        out.error =
            "--test-play needs a column and a row from 1 to 20, as 3,5; not '" + value + "'";
        return false;
    }
    out.test_play_column = static_cast<int>(x);
    out.test_play_row = static_cast<int>(y);
    return true;
}

} // namespace

ParsedOptions parse_options(int argc, char** argv) {
    ParsedOptions out;
    ArgParse p = parse_args(argc, argv, OPTIONS);
    if (!p.error.empty()) {
        out.result = ParseResult::error;
        out.error = p.error;
        return out;
    }
    for (const ParsedArg& a : p.args) {
        std::string_view name = OPTIONS[a.option].name;
        if (name == "help" || name == "version") {
            ParsedOptions only;
            only.result = name == "help" ? ParseResult::help : ParseResult::version;
            return only;
        }
        const bool applied = name == "test-play" ? parse_cell(a.value, out)
                                                 : apply(out.host, name, a.value, out.error);
        if (!applied) {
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
    return help_text(DOC, OPTIONS);
}

std::string man_page_text(const std::string& version) {
    return man_page(DOC, OPTIONS, version);
}

} // namespace platform
