/*
 * Checks command-line handling driven by a table of options. parse_args turns argv into table
 * indexes with raw string values, or an error; apply_option then checks one value and runs its
 * entry's handler, which writes into a settings struct. The same entries also give the help text
 * and the manual page. A small demo table covers these rules, and the program's own parse_options,
 * usage_text and man_page_text are checked after it.
 */
#include "platform/cli/option_table.h"

#include <gtest/gtest.h>

#include "platform/cli/options.h"

using namespace platform;

namespace {

struct Demo {
    int64_t level = 0;
};

// The order matters: parse results name an option by its index here, so the tests count on dir
// being 0, fast 1 and level 2.
constexpr Option<Demo> TABLE[] = {
    {"dir", 0, OptArg::text, "DIR", "work in DIR"},
    {"fast", 'f', OptArg::none, "", "go fast"},
    {"level",
     'l',
     OptArg::number,
     "N",
     "start at level N",
     [](Demo& d, const OptionValue& v, std::string&) { return d.level = v.number, true; },
     {1, 4000000000}},
};
// The dot that opens the second paragraph, and the hyphen and backslash under FILES, all mean
// something to roff, so the manual page must escape them.
const ProgramDoc DOC = {"demo",
                        "6",
                        "a demo",
                        "demo [options]\ndemo -f",
                        "Demo text.\n\n.Second",
                        {{"FILES", "a-b\\c"}}};

// Owns the words and the writable, null-terminated pointer array that parse_args reads. The
// pointers lead into words, so words must not change once they are taken, and a copied Argv would
// still point into the first one's strings. The program name goes in before the pointers are taken
// because inserting can move the strings.
struct Argv {
    std::vector<std::string> words;
    std::vector<char*> ptrs;
    explicit Argv(std::vector<std::string> w) : words(std::move(w)) {
        words.insert(words.begin(), "demo");
        for (auto& s : words) ptrs.push_back(s.data());
        ptrs.push_back(nullptr);
    }
    ArgParse parse() {
        // The count comes from words, not ptrs, which has the closing null as one entry more.
        return parse_args<Demo>(static_cast<int>(words.size()), ptrs.data(), TABLE);
    }
};

// Short options can share a word, and one that takes a value uses the rest of it: "-fl9" is fast,
// then level with "9". Results keep the order of the command line, and a repeated option is listed
// twice.
TEST(OptionTable, ParsesLongShortAndAttachedValues) {
    struct Case {
        std::vector<std::string> args;
        std::vector<std::pair<size_t, std::string>> parsed;
    } cases[] = {
        {{"--dir", "x", "-f"}, {{0, "x"}, {1, ""}}},
        {{"--dir=a b", "--level=3"}, {{0, "a b"}, {2, "3"}}},
        {{"-l", "7", "-fl9"}, {{2, "7"}, {1, ""}, {2, "9"}}},
        {{"--fast", "--fast"}, {{1, ""}, {1, ""}}},
        {{"--di", "y"}, {{0, "y"}}}, // an unambiguous abbreviation, as getopt_long allows
    };
    for (auto& c : cases) {
        Argv a(c.args);
        ArgParse p = a.parse();
        EXPECT_EQ(p.error, "") << c.args[0];
        std::vector<std::pair<size_t, std::string>> got;
        for (const auto& x : p.args) got.emplace_back(x.option, x.value);
        EXPECT_EQ(got, c.parsed) << c.args[0];
    }
}

// A missing value is reported with the option as it was typed and the value name from the table,
// so "-l" gives "-l needs N" and not "--level needs N". A value given to an option that takes none
// makes the whole word unknown.
TEST(OptionTable, ErrorsNameTheWord) {
    struct Case {
        std::vector<std::string> args;
        const char* error;
    } cases[] = {
        {{"--bogus"}, "unknown option '--bogus'"},
        {{"-x"}, "unknown option '-x'"},
        {{"--dir"}, "--dir needs DIR"},
        {{"-f", "-l"}, "-l needs N"},
        {{"--fast=1"}, "unknown option '--fast=1'"},
        {{"-f", "extra", "--fast"}, "unexpected argument 'extra'"},
        // The option at fault is named, not the operand before it.
        {{"extra", "--bogus"}, "unknown option '--bogus'"},
    };
    for (auto& c : cases) {
        Argv a(c.args);
        EXPECT_EQ(a.parse().error, c.error) << c.args[0];
    }
}

// A number is whole, in its entry's range (wider than 32 bits where it
// asks), and only then handed to the entry's handler.
TEST(OptionTable, NumbersAreWholeAndInTheirEntrysRange) {
    // A whole number outside the entry's range is called out of range, but one too large for 64
    // bits, like the twenty nines, is reported as no number at all.
    const struct {
        const char* text;
        int64_t level;
        const char* error;
    } cases[] = {
        {"3", 3, ""},
        {"4000000000", 4000000000, ""},
        {"0", 0, "--level 0 is out of range"},
        {"4000000001", 0, "--level 4000000001 is out of range"},
        {"-2", 0, "--level -2 is out of range"},
        {"x", 0, "--level needs a number, not 'x'"},
        {"3.5", 0, "--level needs a number, not '3.5'"},
        {"", 0, "--level needs a number, not ''"},
        {"99999999999999999999", 0, "--level needs a number, not '99999999999999999999'"},
    };
    for (const auto& c : cases) {
        Demo d;
        std::string error;
        // An empty expected error means success, so the return value must be true in just those
        // cases. In the refused ones level must keep the 0 of a fresh Demo.
        EXPECT_EQ(apply_option(TABLE[2], c.text, d, error), *c.error == 0) << c.text;
        EXPECT_EQ(error, c.error);
        EXPECT_EQ(d.level, c.level) << c.text;
    }
}

TEST(OptionTable, TheProgramsSeedTakesEveryThirtyTwoBitValue) {
    const struct {
        const char* seed;
        bool taken;
    } cases[] = {{"0", true},
                 {"4000000000", true},
                 {"4294967295", true},
                 {"4294967296", false},
                 {"-1", false}};
    // 4294967295 is 2^32 - 1, the largest seed that fits in 32 bits. One more must be refused, not
    // wrapped round to 0.
    for (const auto& c : cases) {
        std::string words[] = {"glimmore", "--seed", c.seed};
        char* argv[] = {words[0].data(), words[1].data(), words[2].data(), nullptr};
        const ParsedOptions o = parse_options(3, argv);
        EXPECT_EQ(o.result == ParseResult::run, c.taken) << c.seed << ": " << o.error;
        if (c.taken) {
            EXPECT_EQ(o.host.seed, std::stoul(c.seed));
        }
    }
}

TEST(OptionTable, HelpAndManualPageComeFromTheTable) {
    const std::string help = help_text(DOC, option_texts<Demo>(TABLE));
    // The 38 characters are both usage lines and the blank line: 22 + 15 + 1. The second line is
    // indented by seven spaces to stand under the text after "usage: ".
    EXPECT_EQ(help.substr(0, 38), "usage: demo [options]\n       demo -f\n\n");
    EXPECT_NE(help.find("  --dir DIR              work in DIR\n"), std::string::npos) << help;
    EXPECT_NE(help.find("  -l, --level N          start at level N\n"), std::string::npos);

    const std::string man = man_page(DOC, option_texts<Demo>(TABLE), "demo 1.0");
    EXPECT_EQ(man.substr(0, 25), ".TH DEMO 6 \"\" \"demo 1.0\"\n");
    EXPECT_NE(man.find(".SH NAME\ndemo \\- a demo\n"), std::string::npos) << man;
    EXPECT_NE(man.find(".TP\n\\fB\\-l\\fR, \\fB\\-\\-level\\fR \\fIN\\fR\nstart at level N\n"),
              std::string::npos)
        << man;
    // Text that roff would take as a request or an escape is protected.
    EXPECT_NE(man.find(".PP\n\\&.Second\n"), std::string::npos) << man;
    EXPECT_NE(man.find(".SH FILES\n.PP\na\\-b\\ec\n"), std::string::npos) << man;
}

TEST(OptionTable, ProgramHelpAndManualNameEveryOption) {
    const std::string help = usage_text(), man = man_page_text("glimmore 9");
    // Option names are listed by hand here, so a new option is covered only once its name is
    // added.
    for (const char* o : {"dir", "sample", "scale", "fullscreen", "tick-rate", "seed", "headless",
                          "keys", "screenshot", "transcript", "sound-log", "help", "version"}) {
        EXPECT_NE(help.find(std::string("--") + o), std::string::npos) << o;
        // The manual page writes each hyphen as a backslash and a hyphen, so tick-rate is looked
        // for as \-\-tick\-rate.
        std::string roffed = "\\-\\-";
        for (const char* p = o; *p; ++p)
            roffed += *p == '-' ? std::string("\\-") : std::string(1, *p);
        EXPECT_NE(man.find(roffed), std::string::npos) << o;
    }
    // b - a is a line's length without its newline, so 80 characters pass and 81 do not.
    for (const std::string& line : {help})
        for (size_t a = 0, b; (b = line.find('\n', a)) != std::string::npos; a = b + 1)
            EXPECT_LE(b - a, 80u) << line.substr(a, b - a);
}

} // namespace
