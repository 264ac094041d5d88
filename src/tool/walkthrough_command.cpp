// walkthrough: a shortest way through the game, as a key script the program
// has played to the ending.
#include <cstdio>
#include <iostream>
#include <memory>
#include <sstream>

#include "common/johab.h"
#include "data/globals.h"
#include "data/lookups.h"
#include "platform/os/terminal.h"
#include "play/command_words.h"
#include "tool/commands.h"
#include "tool/tool_files.h"
#include "tool/walkthrough_script.h"
#include "tool/walkthrough_search.h"

namespace tool {

namespace {

// Runs one search for a way to the clear, turns its steps into keys, has the game program play
// those keys, and writes them out only when that play reached the ending. The search must come
// first, because it loads the game into the shared records from which the fight report and the key
// script take names and placements. Reports and failures go to standard error, so standard output
// carries nothing but the script. Each stage that fails ends the run with its own message and exit
// status.
std::string utf8(std::string_view johab) {
    return common::johab_to_utf8(johab.data(), johab.size());
}

// Places count columns and rows from 0 and the report from 1, so column 0, row 4 prints as
// "(1,5)". A place with no cell prints as "?".
std::string cell_of(int place) {
    const auto c = data::place_cell(place);
    if (!c) return "?";
    return "(" + std::to_string(c->column + 1) + "," + std::to_string(c->row + 1) + ")";
}

std::string enemy_of(int instance) {
    // Placements number kinds from 1 and the name lookup from 0. The instance must therefore be
    // one that holds a kind, as the fights the search plans do.
    const int kind = data::definitions.enemy_placements[instance].kind - 1;
    return utf8(data::enemy_name(data::definitions, kind));
}

bool parse_number(const Invocation& inv, const char* name, double fallback, double& out) {
    const std::string text = inv.value(name, "");
    // An option given with empty text counts as not given and takes the fallback.
    if (text.empty()) {
        out = fallback;
        return true;
    }
    char* end = nullptr;
    out = std::strtod(text.c_str(), &end);
    // The whole text must be used up, so "60s" is refused at the "s". Writing !(out > 0) rather
    // than out <= 0 also refuses NaN, which fails every comparison.
    if (*end != 0 || !(out > 0)) {
        std::cerr << "glimmore-tool: --" << name << " needs a positive number, not " << text
                  << "\n";
        return false;
    }
    return true;
}

// The chances are multiplied as if the fights were independent: wins of 0.8 and 0.5 give about
// 40%. The total is left out when there are no fights or each one is certain.
void report_fights(const SearchResult& r) {
    double all = 1;
    for (const Step& s : r.steps) {
        if (s.kind != StepKind::fight) continue;
        // The placement's column and row count from 1; both are brought to 0 to form a place, and
        // cell_of adds the 1 back.
        const int place = data::definitions.enemy_placements[s.what].column - 1 +
                          data::MAP_SIZE * (data::definitions.enemy_placements[s.what].row - 1);
        std::cerr << "  fight: " << enemy_of(s.what) << " at " << cell_of(place) << ", won "
                  << static_cast<int>(s.win * 100 + 0.5) << "% of the time with the hero's numbers"
                  << " by then\n";
        all *= s.win;
    }
    if (all < 1)
        std::cerr << "  every fight won: about " << static_cast<int>(all * 100 + 0.5) << "%\n";
}

int run_walkthrough(const Invocation& inv) {
    auto image = std::make_unique<data::DataImage>();
    if (!load_game_file(inv.operands[0], *image)) return EXIT_ERROR;
    SearchLimits limits;
    double states = 0, seconds = 0, seeds = 0;
    // The first bad value stops the chain, so one message is printed.
    if (!parse_number(inv, "max-states", 400000, states) ||
        !parse_number(inv, "max-seconds", 60, seconds) || !parse_number(inv, "tries", 5, seeds))
        return EXIT_ERROR;
    limits.max_states = static_cast<size_t>(states);
    limits.max_seconds = seconds;
    // The progress line redraws itself with carriage returns, which would only clutter a
    // redirected log.
    limits.progress = platform::os::is_terminal(platform::os::Stream::error);

    const SearchResult r = search_walkthrough(*image, limits);
    std::cerr << "searched " << r.states << " states in " << r.seconds << " s\n";
    if (!r.found) {
        // "exhausted" comes back only after the second pass, which also walks into enemies that
        // pick fights, has run out of states.
        if (r.stopped_by == "exhausted")
            std::cerr << "no way to the clear: every state play can reach was tried\n";
        else
            std::cerr << "stopped by the " << (r.stopped_by == "time" ? "time" : "state")
                      << " limit before a way to the clear was found (--max-"
                      << (r.stopped_by == "time" ? "seconds" : "states") << " raises it)\n";
        return EXIT_DIFFERENT;
    }
    std::cerr << "a way of " << r.steps.size() << " commands"
              << (r.avoided_fights ? ", around the enemies that pick fights" : "") << "\n";
    report_fights(r);
    const KeyScript script = key_script(r.steps);
    // With a problem set the keys are empty, so there is nothing to play.
    if (!script.problem.empty()) {
        std::cerr << "no walkthrough: " << script.problem << "\n";
        return EXIT_DIFFERENT;
    }
    std::vector<unsigned> tries;
    // Fights turn on chance while the keys stay fixed, so a script that fails with one seed may
    // succeed with another. A value of 5 gives seeds 1 to 5, and the proof stops at the first that
    // works.
    for (unsigned s = 1; s <= static_cast<unsigned>(seeds); ++s) tries.push_back(s);
    const std::string program = inv.value("program", program_beside_tool());
    const Proof proof = prove_walkthrough(*image, script.keys, program, tries);
    if (!proof.reached) {
        // After several failed seeds, the problem shown is that of the last one.
        std::cerr << "no walkthrough: played headless, " << proof.problem << "\n";
        return EXIT_DIFFERENT;
    }
    std::cerr << "played headless with --seed " << proof.seed << ": the ending was reached\n";
    // Opened only now, so a failed search or proof leaves an existing output file as it was.
    const std::string out = inv.value("output", "-");
    return write_output(out, script.keys.data(), script.keys.size()) ? EXIT_OK : EXIT_ERROR;
}

} // namespace

// The option names must match those run_walkthrough looks up, and the defaults quoted in the help
// repeat the fallbacks there, so change both together.
Command walkthrough_command() {
    return {
        "walkthrough",
        "GAME.dat [-o WALK.keys]",
        "Find a shortest way to the clear and prove it by playing",
        "Searches the states play can reach (cell, numbers, items held, switches,\n"
        "events done, enemies down), each step made by the program's own play code,\n"
        "for a shortest list of commands that reaches the clear: moves, uses, buying,\n"
        "training, talking and fights. It goes around cells where an enemy picks\n"
        "fights when the game allows, and fights an enemy that stands still when\n"
        "beating it gives a switch, an item or money, if the hero wins at least half\n"
        "of such fights with the numbers the plan has reached by then (the chance is\n"
        "printed). Hunger is not planned for.\n\n"
        "The commands are written as a key script for the headless mode (the game's\n"
        "own words typed on the 2-beolsik layout), which glimmore (beside this tool,\n"
        "or --program) then plays from the main menu; only a script that reaches\n"
        "the ending screen is written, and the seed it was played with is reported.\n"
        "A progress line shows on a terminal; the search stops at --max-states\n"
        "(400000) or --max-seconds (60) and says which stopped it.\n\n"
        "Exit status 0 with a proven walkthrough, 1 when there is none (no way to\n"
        "the clear, a bound reached, or the play did not reach the ending), 2 on\n"
        "errors.\n",
        {{"output", 'o', OptArg::text, "FILE", "the key script to write (default standard output)"},
         {"max-states", 0, OptArg::text, "N", "states the search may hold (default 400000)"},
         {"max-seconds", 0, OptArg::text, "S", "time the search may take (default 60)"},
         {"tries", 0, OptArg::text, "N", "seeds 1..N the play is tried with (default 5)"},
         {"program", 0, OptArg::text, "PATH", "the glimmore program to play with"}},
        1,
        1,
        run_walkthrough};
}

} // namespace tool
