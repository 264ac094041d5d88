// link: a link to the web page that carries the game in its fragment.
#include <iostream>
#include <memory>

#include "tool/commands.h"
#include "tool/game_link.h"
#include "tool/tool_files.h"

namespace tool {

namespace {

int run_link(const Invocation& inv) {
    // The image lives on the heap because it holds a whole data file. load_game_file prints its
    // own reason when it fails, so the line after only passes the status on.
    auto image = std::make_unique<data::DataImage>();
    if (!load_game_file(inv.operands[0], *image)) return EXIT_ERROR;
    const std::string base = inv.value("base", "glimmore.html");
    // A URL's fragment begins at its first #, so with a base like page.html#top the game part
    // would become the tail of that fragment instead of a fragment of its own.
    if (base.find('#') != std::string::npos) {
        std::cerr << "glimmore-tool: --base " << base << ": the page's address, without a #\n";
        return EXIT_ERROR;
    }
    std::cout << game_link(*image, base) << "\n";
    return EXIT_OK;
}

} // namespace

// run_link reads operands[0] without checking that it is there, so the operand limits given here
// must keep requiring one.
Command link_command() {
    return {"link",
            "GAME.dat [--base URL]",
            "Print a link to the web page that carries the game",
            "The link is the page's address, then #g= and the game: the data file's\n"
            "difference from a new game, deflated and written in base64url (the sample\n"
            "game takes about 5,100 characters). The page opens the game from it in a\n"
            "folder of its own, and the link's fragment never reaches the web server.\n"
            "--base is where the page is published (the site's index.html, or a one-file\n"
            "page made by glimmore-tool html); without it the link names glimmore.html,\n"
            "beside wherever the link is opened.\n",
            {{"base", 'b', OptArg::text, "URL", "the page's address (default glimmore.html)"}},
            1,
            1,
            run_link};
}

} // namespace tool
