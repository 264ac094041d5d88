// html: one HTML file that plays the game in a browser, nothing fetched.
#include <iostream>
#include <memory>

#include "tool/commands.h"
#include "tool/single_page.h"
#include "tool/tool_files.h"

namespace tool {

namespace {

// Builds the whole page in memory and writes it last, so a failure in an earlier step leaves the
// output as it was. operands[0] is read without a count, so the caller must supply at least one
// operand.
int run_html(const Invocation& inv) {
    auto image = std::make_unique<data::DataImage>();
    if (!load_game_file(inv.operands[0], *image)) return EXIT_ERROR;
    // An output given as empty text counts as not given; "-" is not empty and goes on to
    // write_output.
    const std::string output = inv.value("output", "");
    if (output.empty()) {
        std::cerr << "glimmore-tool: html needs -o OUT.html\n";
        return EXIT_ERROR;
    }
    // Without --web the folder is GLIMMORE_WEB_SITE. A failure comes back as text in page.error,
    // which is printed with a hint on where the site comes from.
    const SinglePage page = make_single_page(inv.value("web", GLIMMORE_WEB_SITE), *image);
    if (!page.error.empty()) {
        std::cerr << "glimmore-tool: " << page.error
                  << "\n(the web build's site: scripts/build-web.sh, or give --web DIR)\n";
        return EXIT_ERROR;
    }
    return write_output(output, page.html.data(), page.html.size()) ? EXIT_OK : EXIT_ERROR;
}

} // namespace

Command html_command() {
    return {"html",
            "GAME.dat -o OUT.html [--web DIR]",
            "Write one HTML file that plays the game in a browser",
            "The web page, the program and the game in one file that runs from a\n"
            "double-click (file://) in Chromium and Firefox and from any web server,\n"
            "fetching nothing. Its saves are kept in the browser under the game it\n"
            "carries: two such files with different games never see each other's saves.\n"
            "It is made from the web build's site (scripts/build-web.sh), which --web names;\n"
            "the default is build-web/site of the source tree the tool was built from.\n",
            {{"output", 'o', OptArg::text, "OUT.html", "the file to write (- for standard output)"},
             {"web", 'w', OptArg::text, "DIR", "the web build's site folder"}},
            1,
            1,
            run_html};
}

} // namespace tool
