// README.md shows the options as `glimmore --help` prints them; most users
// read them there, so the two may not part.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "run_program.h"
#include "support/test_dir.h"

namespace {

// The lines after the first line starting with `after`, up to the first
// line that does not start with `indent` (blank lines before them skipped),
// the indent taken off.
std::string indented_block(const std::string& text, const std::string& after,
                           const std::string& indent) {
    std::istringstream in(text);
    std::string line, block;
    while (std::getline(in, line) && line.rfind(after, 0) != 0) {}
    while (std::getline(in, line)) {
        if (line.empty() && block.empty()) continue;
        if (line.rfind(indent, 0) != 0) break;
        block += line.substr(indent.size()) + "\n";
    }
    return block;
}

TEST(Readme, TheOptionsBlockIsWhatHelpPrints) {
    const std::string readme =
        test_support::read_file(std::string(GLIMMORE_SOURCE_DIR) + "/README.md");
    const std::string shown = indented_block(readme, "Options (`glimmore --help`", "    ");
    ASSERT_NE(shown, "") << "README.md has no options block";
    const ProgramRun help = run_glimmore({"--help"});
    ASSERT_EQ(help.status, 0) << help.err;
    EXPECT_EQ(shown, indented_block(help.out, "options:", "  "));
}

} // namespace
