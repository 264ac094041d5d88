// Words typed at the play prompt as keys of the 2-beolsik layout.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "common/johab.h"
#include "tool/walkthrough_keys.h"

namespace {

TEST(WalkthroughKeys, WordsBecomeTheKeysThatComposeThem) {
    const struct {
        const char* word;
        std::optional<std::string> keys;
    } cases[] = {
        {"동", "ehd"},
        {"전투", "wjsxn"},
        {"도깨비 대장", "ehRoql<Space>eowkd"}, // Shift for ㄲ: ㄱㄱ after 도 would end as 독개
        {"무쇠 칼", "anthl<Space>zkf"},        // ㅚ from ㅗ and ㅣ
        {"닭", "ekfr"},                        // a compound final
        {"1층<", "1cmd<<"},
        {"x", std::nullopt},  // a letter is a jamo in Hangul mode
        {"ㄱ", std::nullopt}, // a lone jamo is no syllable to type
    };
    for (const auto& c : cases)
        EXPECT_EQ(tool::keys_for_word(common::utf8_to_johab(c.word)), c.keys) << c.word;
}

} // namespace
