// The command line: every command has its --help from the table, mistakes
// in the command line are usage errors (status 2).
#include "support/test_dir.h"
#include "tool_fixture.h"

using namespace tool_test;

namespace {

// Walks the command table itself, so a command added there is tested without a change here.
TEST(CommandTable, HelpListsEveryCommandAndEachHasItsOwn) {
    const ToolRun all = run_tool({"--help"});
    EXPECT_EQ(all.status, 0);
    for (const tool::Command& c : tool::commands()) {
        SCOPED_TRACE(c.name);
        // The spaces on both sides keep a name from matching inside a longer one.
        EXPECT_NE(all.out.find(std::string("  ") + c.name + " "), std::string::npos);
        const ToolRun one = run_tool({c.name, "--help"});
        EXPECT_EQ(one.status, 0);
        EXPECT_EQ(one.out.rfind(std::string("usage: glimmore-tool ") + c.name + " " + c.usage, 0),
                  0u)
            << one.out;
        for (const tool::Option& o : c.options)
            EXPECT_NE(one.out.find(std::string("--") + o.name), std::string::npos);
    }
}

TEST(CommandTable, UsageErrors) {
    TestDir dir;
    // The working folder is new and empty, so a.dat does not exist either. The cases that name it
    // still expect a message about the command line, which must therefore be judged before the
    // file is opened. The last two cases get past that and fail on the file.
    const struct {
        std::vector<std::string> args;
        const char* message;
    } cases[] = {
        {{}, "no command given"},
        {{"exprot", "a.dat"}, "no command exprot"},
        {{"export"}, "too few operands"},
        {{"export", "a.dat", "b.dat"}, "too many operands"},
        {{"export", "a.dat", "--bogus"}, "unknown option --bogus"},
        {{"export", "a.dat", "-o"}, "needs a value"},
        {{"export", "missing.dat"}, "cannot open missing.dat"},
        {{"export", "."}, ". is not a plain file"},
    };
    for (const auto& c : cases) {
        const ToolRun r = run_tool(c.args);
        // The message is searched for within the error text, so other wording around it may
        // change.
        EXPECT_EQ(r.status, tool::EXIT_ERROR) << c.message;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    }
}

} // namespace
