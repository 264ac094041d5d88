// diff: the fields two data files differ in.
#include <iostream>
#include <memory>

#include "tool/commands.h"
#include "tool/game_diff.h"
#include "tool/tool_files.h"

namespace tool {

namespace {

// Loads both files into heap images, compares them through diff_games and prints one line per
// change to standard output. It indexes operands 0 and 1 without a check, so it relies on being
// run with two.
int run_diff(const Invocation& inv) {
    auto a = std::make_unique<data::DataImage>();
    auto b = std::make_unique<data::DataImage>();
    if (!load_game_file(inv.operands[0], *a) || !load_game_file(inv.operands[1], *b))
        return EXIT_ERROR;
    const auto changes = diff_games(*a, *b);
    for (const FieldChange& c : changes)
        std::cout << c.path << ": " << c.old_value << " -> " << c.new_value << "\n";
    // diff_games also reports a password that was only mixed anew, so two files with equal fields
    // can still end in EXIT_DIFFERENT.
    return changes.empty() ? EXIT_OK : EXIT_DIFFERENT;
}

} // namespace

Command diff_command() {
    return {"diff",
            "A.dat B.dat",
            "List the fields two data files differ in",
            "One line per field: its JSON path (entries named by their keys, e.g.\n"
            "places[3,5].talk[1] for column 3, row 5), the old and the new value, texts in\n"
            "UTF-8; \"(default)\" for a field at the value of a new data file. The edit\n"
            "password is never shown, only whether it changed. Exit status 1 when the files\n"
            "differ, 0 when they are the same.\n",
            {},
            2,
            2,
            run_diff};
}

} // namespace tool
