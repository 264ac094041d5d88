// Build step: the manual pages of glimmore and glimmore-tool, printed from
// the same tables their command lines are parsed with, so they never drift.
//   gen_manpages glimmore VERSION glimmore.6
//   gen_manpages glimmore-tool VERSION glimmore-tool.1
// The page is written atomically and a failure ends with status 1, so the
// build never finds a half-written page and takes it as made.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/cli/option_table.h"
#include "platform/cli/options.h"
#include "platform/files/dos_files.h"
#include "tool/command_table.h"

namespace {

std::string tool_page(const std::string& version) {
    using platform::roff_text;
    std::string s = ".TH GLIMMORE\\-TOOL 1 \"\" \"" + roff_text(version) + "\"\n";
    s += ".SH NAME\nglimmore\\-tool \\- author tools for GLIMMORE games\n";
    s += ".SH SYNOPSIS\n.B glimmore\\-tool\n.I COMMAND\n[\\fIARGUMENTS\\fR]\n";
    s += ".SH DESCRIPTION\nA game as JSON and back, pictures as PNG, a map poster, save games "
         "as JSON, and the fields two games differ in.\n";
    s += ".SH COMMANDS\n";
    for (const tool::Command& c : tool::commands()) {
        s += ".SS \"" + roff_text(std::string(c.name) + " " + c.usage) + "\"\n";
        s += roff_text(std::string(c.summary) + ".") + "\n";
        if (c.details) s += platform::roff_paragraphs(c.details);
        s += platform::man_options(platform::option_texts<tool::Invocation>(c.options));
    }
    s += ".SH EXIT STATUS\n" + roff_text(tool::EXIT_STATUS_TEXT) + "\n";
    s += ".SH SEE ALSO\n.BR glimmore (6)\n";
    return s;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: gen_manpages glimmore|glimmore-tool VERSION OUTPUT\n");
        return 2;
    }
    const std::string which = argv[1], version = argv[2];
    const char* output = argv[3];
    std::string page;
    if (which == "glimmore") {
        page = platform::man_page_text("glimmore " + version);
    } else if (which == "glimmore-tool") {
        page = tool_page("glimmore-tool " + version);
    } else {
        std::fprintf(stderr, "gen_manpages: no manual page for %s\n", argv[1]);
        return 2;
    }
    if (!platform::write_file_atomic(output, page.data(), page.size())) {
        std::fprintf(stderr, "gen_manpages: cannot write %s: %s\n", output, std::strerror(errno));
        return 1;
    }
    return 0;
}
