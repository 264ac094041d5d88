// Saving a game under a typed name and restoring it.
#include "play_game.h"

namespace {

using namespace play_scenario;
using Strings = std::vector<std::string>;

int16_t le16_at(const std::string& b, size_t at) {
    return static_cast<int16_t>(static_cast<uint8_t>(b[at]) | static_cast<uint8_t>(b[at + 1]) << 8);
}
int32_t le32_at(const std::string& b, size_t at) {
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = v << 8 | static_cast<uint8_t>(b[at + i]);
    return static_cast<int32_t>(v);
}

class PlaySave : public SmallWorldTest {};

TEST_F(PlaySave, ASaveFileHoldsThePlayStateAtItsOffsets) {
    const Played p = play(std::string(EAST) + SAVE + "<Del>HERO<Enter>");
    EXPECT_EQ(p.run.status, 0) << p.run.err;
    EXPECT_NE(p.text.find("현재 내용을 저장했슴.."), std::string::npos) << p.text;
    const std::string s = dir.read("HERO.SAV");
    ASSERT_EQ(s.size(), 3178u);
    EXPECT_EQ(le16_at(s, 0), 1);   // place: 샘터
    EXPECT_EQ(le32_at(s, 2), 13);  // strength 10 + 3
    EXPECT_EQ(le32_at(s, 6), 5);   // agility
    EXPECT_EQ(le32_at(s, 10), 4);  // defence
    EXPECT_EQ(le32_at(s, 14), 30); // stamina limit
    EXPECT_EQ(le32_at(s, 18), 51); // money: 0 became 1, then + 50
    EXPECT_EQ(le32_at(s, 22), 30); // stamina
    EXPECT_EQ(le32_at(s, 26), 0);  // reserved
    EXPECT_GE(le32_at(s, 30), 99); // satiety, perhaps one point hungrier
    EXPECT_LE(le32_at(s, 30), 100);
    EXPECT_EQ(le16_at(s, 34), 1); // column
    EXPECT_EQ(le16_at(s, 36), 0); // row
    EXPECT_EQ(le16_at(s, 38), 1); // one of item 0
    EXPECT_EQ(le16_at(s, 40), 0);
    EXPECT_EQ(s[158 + 5], 1); // switch 5
    EXPECT_EQ(s[158 + 6], 0);
    EXPECT_EQ(le16_at(s, 258 + 2), 1); // 샘터's event is gone
    EXPECT_EQ(le16_at(s, 1058), 0);    // nothing equipped
    // Instance 0: kind 0 at column 0, row 0, alive; instance 1 empty.
    EXPECT_EQ(s.substr(1178, 10), std::string("\0\0\0\1\0\xFF\xFF\xFF\1\0", 10));
}

TEST_F(PlaySave, RestoringBringsTheSavedGameBackAndSavingAgainAsksToOverwrite) {
    const Played p = play(std::string(EAST) + SAVE + "<Del>HERO<Enter>" + WEST + LOAD + "<Enter>" +
                          LOOK + SAVE + "<Enter>y<Enter>");
    EXPECT_EQ(p.run.status, 0) << p.run.err;
    EXPECT_NE(p.text.find("저장되었던 내용을 읽어왔슴.."), std::string::npos) << p.text;
    // Restored at 샘터: shown after the restore and by the look command.
    EXPECT_EQ(places_shown(p.text), (Strings{"샘터", "마을", "샘터", "샘터"})) << p.text;
    // The name offered the second time is the one chosen last.
    EXPECT_NE(p.text.find("HERO.SAV 에 겹쳐 쓸까요?(Y/n)"), std::string::npos) << p.text;
    EXPECT_EQ(count_of(p.text, "현재 내용을 저장했슴.."), 2u) << p.text;
    const std::string s = dir.read("HERO.SAV");
    ASSERT_EQ(s.size(), 3178u);
    EXPECT_EQ(le16_at(s, 0), 1);
}

TEST_F(PlaySave, EscapeAtTheNamePromptSavesNothing) {
    const Played p = play(std::string(SAVE) + "<Esc>" + EAST);
    EXPECT_EQ(p.run.status, 0) << p.run.err;
    EXPECT_EQ(p.text.find("현재 내용을 저장했슴.."), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists("_NONAME_.SAV"));
    EXPECT_EQ(places_shown(p.text), (Strings{"샘터"}));
}

TEST_F(PlaySave, ASaveFileWithAnythingInItRestoresOntoTheMap) {
    // Column 300 and row -5 are brought onto the map (column 19, row 0);
    // place 9999, enemy kinds, positions and switch bytes are nonsense.
    std::string bad(3178, '\x7F');
    auto put16 = [&bad](size_t at, int v) {
        bad[at] = static_cast<char>(v & 0xFF);
        bad[at + 1] = static_cast<char>(v >> 8 & 0xFF);
    };
    put16(0, 9999);
    put16(34, 300);
    put16(36, -5);
    for (size_t at = 2; at < 34; at += 4) bad[at + 3] = 0; // numbers positive and moderate
    dir.write("BAD.SAV", bad);
    const Played p =
        play(std::string(LOAD) + "<Enter>" + LOOK + EAST + WEST + SAVE + "<Del>AFTER<Enter>");
    EXPECT_EQ(p.run.status, 0) << p.run.err;
    EXPECT_EQ(places_shown(p.text), (Strings{"동쪽끝", "동쪽끝", "동쪽끝", "동쪽끝"})) << p.text;
    const std::string s = dir.read("AFTER.SAV");
    ASSERT_EQ(s.size(), 3178u);
    EXPECT_EQ(le16_at(s, 34), 19);
    EXPECT_EQ(le16_at(s, 36), 0);
    EXPECT_EQ(le16_at(s, 0), 19);
}

} // namespace
