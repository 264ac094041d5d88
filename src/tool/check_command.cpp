// check: what keeps a player from finishing the game, one finding a line.
#include <iostream>
#include <memory>

#include "tool/check_findings.h"
#include "tool/commands.h"
#include "tool/tool_files.h"

namespace tool {

namespace {

// Findings go to standard output and the count to standard error, so a pipe receives nothing but
// finding lines. The exit status follows the findings' stops_player flags, not their number: three
// findings that stop nobody still end with EXIT_OK.
int run_check(const Invocation& inv) {
    // On the heap, since the image runs to 192000 bytes.
    auto image = std::make_unique<data::DataImage>();
    if (!load_game_file(inv.operands[0], *image)) return EXIT_ERROR;
    const std::vector<Finding> found = check_game(*image);
    // Once set it stays set, so one stopping finding decides the status wherever it stands in the
    // list.
    bool stops = false;
    for (const Finding& f : found) {
        std::cout << format_finding(f) << "\n";
        stops = stops || f.stops_player;
    }
    std::cerr << found.size() << " finding(s)"
              << (stops ? "; the game cannot be finished as it is\n" : "\n");
    return stops ? EXIT_DIFFERENT : EXIT_OK;
}

} // namespace

// The help text spells out the finding tags and the exit statuses by hand. A tag added to
// check_game or a changed return in run_check has to be carried over here, as nothing ties the two
// together.
Command check_command() {
    return {"check",
            "GAME.dat",
            "Find what makes the game unfinishable",
            "Runs the game's own play rules over every place it can reach from the start\n"
            "cell and prints one finding a line, tab-separated: kind (an English tag),\n"
            "(column,row) and name of the place (\"-\" for the game as a whole), what is\n"
            "wrong and what to do, the last two in Korean sentences. Causes come first:\n"
            "start-on-wall, item-never-given, switch-never-on, money-never-enough,\n"
            "event-item-missing, event-on-wall, place-on-wall; then unreachable-place and\n"
            "unreachable-event, each naming the condition that keeps it out of reach; then\n"
            "teleport-off-map, teleport-into-wall, teleport-to-itself, teleport-skips-arrival,\n"
            "shop-item-missing, shop-empty, training-missing, training-empty,\n"
            "shop-never-opens, enemy-off-map, enemy-on-wall, drop-item-missing,\n"
            "placement-kind-mismatch, no-clear, clear-unreachable, word-shadowed,\n"
            "word-shadows-builtin, text-not-johab.\n\n"
            "Exit status 0 when nothing would stop a player, 1 when something would (no\n"
            "clear, a clear that cannot be reached, a teleport into a wall), 2 on errors.\n",
            {},
            1,
            1,
            run_check};
}

} // namespace tool
