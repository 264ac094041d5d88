// check: what keeps a player from finishing the game, one finding a line.
#include <iostream>
#include <memory>

#include "tool/check_findings.h"
#include "tool/commands.h"
#include "tool/tool_files.h"

namespace tool {

namespace {

// The operand count of 1 in check_command, which run_command tests first, is what makes
// operands[0] valid here. A game that does not load ends with EXIT_ERROR before a check runs.
int run_check(const Invocation& inv) {
    auto image = std::make_unique<data::DataImage>();
    if (!load_game_file(inv.operands[0], *image)) return EXIT_ERROR;
    const std::vector<Finding> found = check_game(*image);
    bool stops = false;
    for (const Finding& f : found) {
        // Findings go to standard output and the count to standard error, so a pipe gets nothing
        // but finding lines.
        std::cout << format_finding(f) << "\n";
        stops = stops || f.stops_player;
    }
    std::cerr << found.size() << " finding(s)"
              << (stops ? "; the game cannot be finished as it is\n" : "\n");
    // Only a finding marked stops_player gives status 1: five findings without the mark are all
    // printed and still end in 0.
    return stops ? EXIT_DIFFERENT : EXIT_OK;
}

} // namespace

// Minimum and maximum of 1 make a second file a usage error. The option list stays empty because
// run_command and command_help add --help themselves.
Command check_command() {
    return {"check",
            "GAME.dat",
            "Find what makes the game unfinishable",
            "Runs the game's own play rules over every place it can reach from the start\n"
            "cell and prints one finding a line, tab-separated: kind (an English tag),\n"
            "(column,row) and name of the place (\"-\" for the game as a whole), what is\n"
            "wrong and what to do, the last two in Korean. Kinds: unreachable-place,\n"
            "unreachable-event, item-never-given, switch-never-on, money-never-enough,\n"
            "teleport-off-map, teleport-into-wall, teleport-to-itself, shop-item-missing,\n"
            "shop-empty, shop-never-opens, training-missing, training-empty, enemy-off-map,\n"
            "enemy-on-wall, no-clear, clear-unreachable, word-shadowed, word-shadows-builtin,\n"
            "text-not-johab.\n\n"
            "Exit status 0 when nothing would stop a player, 1 when something would (no\n"
            "clear, a clear that cannot be reached, a teleport into a wall), 2 on errors.\n",
            {},
            1,
            1,
            run_check};
}

} // namespace tool
