// map: a poster of the game's map as PNG.
#include <memory>

#include "tool/commands.h"
#include "tool/map_poster.h"
#include "tool/tool_files.h"

namespace tool {

namespace {

// Needs both operands, the game file first and the PNG second, and indexes them without a count
// check of its own. Each failing step returns EXIT_ERROR before the next one starts, so a game
// that does not load produces no picture.
int run_map(const Invocation& inv) {
    auto image = std::make_unique<data::DataImage>();
    if (!load_game_file(inv.operands[0], *image)) return EXIT_ERROR;
    const std::vector<uint8_t> png = encode_png(draw_map_poster(*image));
    // An empty vector is taken as a failed encoding; leaving here keeps an empty file from being
    // written as the poster.
    if (png.empty()) return EXIT_ERROR;
    return write_output(inv.operands[1], png.data(), png.size()) ? EXIT_OK : EXIT_ERROR;
}

} // namespace

// run_map finds its files by position, so the order of the names in the usage text has to stay
// that of operands[0] and operands[1].
Command map_command() {
    return {"map",
            "GAME.dat OUT.png",
            "Draw the map as a poster to print",
            "The 20 x 20 map in the program's own Hangul font and colours: paths and walls,\n"
            "place names, a badge for each kind of event (on arrival or on use, conditions,\n"
            "blocking, shop, training centre, teleport with a line to its target, clear), the\n"
            "enemies placed on each cell and the hero's start, with a legend. An indexed PNG\n"
            "of about 3500 x 4000 pixels, enough for A3 at 300 dots an inch.\n",
            {},
            2,
            2,
            run_map};
}

} // namespace tool
