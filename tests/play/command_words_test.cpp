#include "play/command_words.h"

#include "play_fixture.h"

namespace {

using namespace play;
using play_test::jo;

struct MatchCase {
    const char* typed; // UTF-8
    int expected;      // -1: no command
};

class CommandWords : public play_test::PlayTest {
  protected:
    static std::optional<int> match(const char* utf8) {
        return match_command(jo(utf8), data::definitions);
    }
};

TEST_F(CommandWords, BuiltInWordsWithTheLastMatchWinning) {
    fill_default_command_words(data::definitions);
    const MatchCase cases[] = {
        {"동", CMD_EAST},
        {"ehd", CMD_EAST},
        {"dhfmsWhr", CMD_EAST},
        {"tj", CMD_WEST},
        {"밑", CMD_SOUTH},
        {"qnr", CMD_NORTH},
        {"저장", CMD_SAVE},
        {"부름", CMD_RESTORE},
        {"이용", CMD_USE},
        {"그만", CMD_QUIT},
        {"x", CMD_QUIT_2},
        {"eat", CMD_EAT},
        {"봐", CMD_LOOK},
        {"이", CMD_TALK},    // use and talk: talk
        {"임마", CMD_FIGHT}, // talk and fight: fight
        {"끝", CMD_QUIT_2},  // built-in of 7, default author word of 8
        {"EAT", -1},         // exact comparison
        {"동 ", -1},         // whole line
        {"", -1},
        {"L", -1},
    };
    for (const auto& c : cases) {
        const auto m = match(c.typed);
        EXPECT_EQ(m.value_or(-1), c.expected) << c.typed;
    }
}

TEST_F(CommandWords, AnAuthorWordSharedWithAnotherCommandGoesToTheHigherNumber) {
    fill_default_command_words(data::definitions);
    data::definitions.command_words[CMD_SOUTH].assign(jo("이용")); // built-in of use (6)
    data::definitions.command_words[CMD_TALK].assign(jo("동"));    // built-in of east (0)
    data::definitions.command_words[CMD_EAST].assign(jo("가자"));
    EXPECT_EQ(match("이용"), CMD_USE);
    EXPECT_EQ(match("동"), CMD_TALK);
    EXPECT_EQ(match("가자"), CMD_EAST);
    EXPECT_EQ(match("남"), CMD_SOUTH); // its built-in words still count
}

TEST_F(CommandWords, EmptyAuthorWordsGetTheirDefaultsAndOthersStay) {
    data::definitions.command_words[CMD_LOOK].assign(jo("보자"));
    fill_default_command_words(data::definitions);
    EXPECT_EQ(data::definitions.command_words[CMD_EAST].view(), jo("동"));
    EXPECT_EQ(data::definitions.command_words[CMD_QUIT_2].view(), jo("끝"));
    EXPECT_EQ(data::definitions.command_words[CMD_LOOK].view(), jo("보자"));
    EXPECT_EQ(match(""), std::nullopt); // no word is left empty to match an empty line
}

TEST_F(CommandWords, AnAuthorWordFillingItsWholeFieldIsReadNoFurther) {
    fill_default_command_words(data::definitions);
    // 11 bytes without a terminator, followed by the next command's word.
    std::memcpy(data::definitions.command_words[CMD_EAST].bytes, "abcdefghijk", 11);
    EXPECT_EQ(match("abcdefghijk"), CMD_EAST);
    EXPECT_EQ(match("abcdefghijk서"), std::nullopt);
}

} // namespace
