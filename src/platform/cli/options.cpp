/*
 * Defines the program's options and turns a command line into a ParsedOptions. The generic parser
 * first checks the words against the table and yields table indexes with values; each value is
 * then range-checked and handed to its entry's handler, which writes into the result. Rules that
 * involve two options are tested after that loop. The help text and the manual page are printed
 * from the same table, joined with the prose kept beside it.
 */
#include "platform/cli/options.h"

#include <cstdint>
#include <string>

#include "platform/cli/option_table.h"

namespace platform {

namespace {

using Settings = ParsedOptions;
using Entry = Option<Settings>;

// "X,Y" with each of them 1-20.
bool set_test_play(Settings& s, const OptionValue& v, std::string& error) {
    const size_t comma = v.text.find(',');
    int64_t x = 0, y = 0;
    // The test for a missing comma must come first, as the later ones use its position. "3,5"
    // splits into 3 and 5; "3,5,7" leaves "5,7" for the row, which is no whole number, and "3,"
    // leaves an empty row, so both are refused.
    if (comma == std::string::npos || !parse_whole_number(v.text.substr(0, comma), x) ||
        !parse_whole_number(v.text.substr(comma + 1), y) || x < 1 || x > 20 || y < 1 || y > 20) {
        error = "--test-play needs a column and a row from 1 to 20, as 3,5; not '" + v.text + "'";
        return false;
    }
    s.test_play_column = static_cast<int>(x);
    s.test_play_row = static_cast<int>(y);
    return true;
}

// The handlers that only store the value in a field of the host's options.
template <std::string HostOptions::*field>
bool set_text(Settings& s, const OptionValue& v, std::string&) {
    // The text is copied, since v.text only refers to a string of the parsed arguments, which are
    // gone once parse_options returns.
    s.host.*field = v.text;
    return true;
}
template <bool HostOptions::*flag> bool set_flag(Settings& s, const OptionValue&, std::string&) {
    s.host.*flag = true;
    return true;
}
template <int HostOptions::*field> bool set_int(Settings& s, const OptionValue& v, std::string&) {
    // The cast relies on the entry's range, checked before the handler runs. An entry using this
    // handler needs a range that fits an int.
    s.host.*field = static_cast<int>(v.number);
    return true;
}
bool set_seed(Settings& s, const OptionValue& v, std::string&) {
    s.host.seed = static_cast<uint32_t>(v.number);
    // Seed 0 is a valid choice, so a separate flag tells it from no seed given.
    s.host.has_seed = true;
    return true;
}
// --help and --version: the answer, whatever else the command line says.
template <ParseResult result> bool answer(Settings& s, const OptionValue&, std::string&) {
    s.result = result;
    return true;
}

using H = HostOptions;
constexpr NumberRange SCALES{0, 16}; // 0: the largest that fits
constexpr NumberRange TICK_RATES{1, 100000};
constexpr NumberRange SEEDS{0, 0xFFFFFFFF}; // every 32-bit value

// Parsed arguments refer to entries by index, and the help and the manual list them in this order.
// A new option needs only an entry here and a handler. A number option must state its range: the
// default range runs from 0 to 0 and would refuse every other number.
constexpr Entry OPTIONS[] = {
    {"dir", 0, OptArg::text, "DIR", "work in DIR (glimmore.dat, save games); made if missing",
     set_text<&H::dir>},
    {"sample", 0, OptArg::none, "", "play the sample game (in the per-user folder, or DIR)",
     set_flag<&H::sample>},
    {"scale", 0, OptArg::number, "N", "window scale factor (default: the largest that fits)",
     set_int<&H::scale>, SCALES},
    {"fullscreen", 0, OptArg::none, "", "start in full screen (Alt+Enter toggles)",
     set_flag<&H::fullscreen>},
    {"tick-rate", 0, OptArg::number, "N", "play-loop ticks per second (default 500)",
     set_int<&H::tick_rate>, TICK_RATES},
    {"seed", 0, OptArg::number, "N", "seed the random generator with N instead of the clock",
     set_seed, SEEDS},
    {"test-play", 0, OptArg::text, "X,Y", "play at once from column X, row Y (1-20), no title",
     set_test_play},
    {"headless", 0, OptArg::none, "", "run without a window, from a key script",
     set_flag<&H::headless>},
    {"keys", 0, OptArg::text, "FILE", "key script for --headless (- for standard input)",
     set_text<&H::keys_file>},
    {"screenshot", 0, OptArg::text, "FILE", "write the screen at the end of the run as PNG",
     set_text<&H::screenshot_file>},
    {"transcript", 0, OptArg::text, "FILE", "write all console text to FILE in UTF-8",
     set_text<&H::transcript_file>},
    {"sound-log", 0, OptArg::text, "FILE", "log every speaker change (ms and Hz, or off)",
     set_text<&H::sound_log_file>},
    {"help", 'h', OptArg::none, "", "show this help and exit", answer<ParseResult::help>},
    {"version", 'V', OptArg::none, "", "show the program's version and data format, and exit",
     answer<ParseResult::version>},
};

// Plain text, escaped for roff only when the manual page is printed. Line breaks in the usage text
// separate its lines, and the empty line in the description starts a new paragraph. The vector of
// sections means this object is built at program start, so the texts must not be asked for from
// another file's static initialiser.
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
      "it. Closing the window goes through the program's own leave and quit questions. In "
      "make mode's map editor, F5 plays the game as it is, unsaved changes included, from the "
      "cell under the cursor, and comes back to the editor when that game ends (test play; "
      "--test-play X,Y does the same for glimmore.dat from the command line)."},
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

} // namespace

ParsedOptions parse_options(int argc, char** argv) {
    ParsedOptions out;
    ArgParse p = parse_args<Settings>(argc, argv, OPTIONS);
    // The whole line is scanned before any handler runs, so an unknown option or a missing value
    // is an error even when --help is also given.
    if (!p.error.empty()) {
        out.result = ParseResult::error;
        out.error = p.error;
        return out;
    }
    for (const ParsedArg& a : p.args) {
        // Values are applied in command-line order and the first bad one ends the loop. A repeated
        // option overwrites its earlier value: after "--scale 2 --scale 3" the scale is 3.
        // "--tick-rate 0 --help" reports the range error, while "--help --tick-rate 0" shows the
        // help.
        if (!apply_option(OPTIONS[a.option], a.value, out, out.error)) {
            out.result = ParseResult::error;
            return out;
        }
        // --help and --version answer alone, whatever else was given.
        if (out.result != ParseResult::run) {
            // A fresh object drops the settings gathered so far, and returning here skips the
            // checks below, so "--headless --help" does not complain about missing keys.
            ParsedOptions only;
            only.result = out.result;
            return only;
        }
    }
    // Tested only after the loop, because the two options may come in either order. An empty file
    // name counts as none, so --headless with --keys "" is refused too.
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
    // The type is named explicitly because a span parameter's element type cannot be deduced from
    // an array.
    return help_text(DOC, option_texts<Settings>(OPTIONS));
}

std::string man_page_text(const std::string& version) {
    return man_page(DOC, option_texts<Settings>(OPTIONS), version);
}

} // namespace platform
