// Typing Hangul on the 2-beolsik layout through the whole program: the key
// script's letters are composed into syllables at the play prompt.
#include "play_game.h"

namespace {

using namespace play_scenario;

TEST(HangulTyping, KeysComposeIntoSyllablesOnScreenAndInTheTranscript) {
    TestDir dir;
    GameFile g;
    g.path(0, 0, "마을");
    g.write();
    // 한글 (g k s r m f), an open syllable shown before Enter, then 닭 with
    // its double final split by the next vowel (e k f r k -> 달가).
    const Played p = play("gksrm<shot a.png>f<shot b.png><Enter>ekfrk<Enter>");
    ASSERT_EQ(p.run.status, 0) << p.run.err;
    EXPECT_NE(p.transcript.find("한글"), std::string::npos) << p.transcript;
    EXPECT_NE(p.transcript.find("달가"), std::string::npos) << p.transcript;
    // The open syllable is redrawn as it grows (그, then 글) at the prompt.
    const Shot a = read_shot("a.png"), b = read_shot("b.png");
    ASSERT_FALSE(a.pixels.empty());
    ASSERT_FALSE(b.pixels.empty());
    int changed = 0;
    for (int y = 400; y < 480; ++y)
        for (int x = 0; x < 640; ++x) changed += a.at(x, y) != b.at(x, y);
    EXPECT_GT(changed, 3);
    EXPECT_LT(changed, 16 * 16); // one syllable cell, nothing else
}

} // namespace
