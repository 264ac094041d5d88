// A training centre, a shop, and what the hero does with the items bought:
// the whole program run headless over a small game.
#include "pictures/item_picture.h"
#include "play_game.h"
#include "support/shop_world.h"

namespace {

using namespace play_scenario;

int32_t le32_at(const std::string& b, size_t at) {
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = v << 8 | static_cast<uint8_t>(b[at + i]);
    return static_cast<int32_t>(v);
}
int le16_at(const std::string& b, size_t at) {
    return static_cast<int16_t>(static_cast<uint8_t>(b[at]) | static_cast<uint8_t>(b[at + 1]) << 8);
}

// A picture of one colour in slot n.
void solid_picture(int n, uint8_t colour) {
    for (auto& p : pictures::working_picture.pixels) p = colour;
    pictures::pack_picture(n);
}

using test_support::HERB;
using test_support::KNIFE;

// The shop world (support/shop_world.h) with a picture for each item.
class PlayShopsItems : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_NE(std::getenv("GLIMMORE_BIN"), nullptr);
        GameFile g;
        test_support::build_shop_world();
        solid_picture(1, 12);
        solid_picture(2, 14);
        g.write();
    }
    TestDir dir;
};

TEST_F(PlayShopsItems, TrainBuySellEquipEatBreakAndLook) {
    const std::string keys = std::string(SOUTH) + USE + "cna<Enter><shot training.png><Enter>" +
                             NORTH + EAST + USE + "tksek<Enter>zkf<Enter>dirch<Enter>dirch<Enter>" +
                             "<shot shop.png><Enter>vksek<Enter>dirch<Enter><Enter><Enter>" +
                             "anwkd<Enter>zkf<Enter><shot equip.png><Enter>" + // 무장, 칼
                             "ajrdj<Enter>dirch<Enter>" +                      // 먹어, 약초
                             "qntnj<Enter>zkf<Enter><Enter>" +                 // 부숴, 칼
                             LOOK + SAVE + "<Del>HERO<Enter>";
    const Played p = play(keys);
    ASSERT_EQ(p.run.status, 0) << p.run.err;

    // The lesson: fee 20, strength +2, agility +1, defence +1, stamina limit +4.
    EXPECT_NE(p.text.find("\n어서오십시요.  수련소입니다.\n"), std::string::npos) << p.text;
    EXPECT_NE(
        p.text.find("과목:  춤" + std::string(18, ' ') + " 가격:          20 체력증가:       4"),
        std::string::npos)
        << p.text;
    EXPECT_NE(p.text.find("감사합니다.  또 이용해 주십시요\n"), std::string::npos);
    // The shop: 칼 30 and two 약초 at 5 bought, one 약초 sold for 2.
    EXPECT_EQ(count_of(p.text, "무었을 하시겠습니까?(산다,판다)"), 3u) << p.text;
    EXPECT_NE(p.text.find("판매가:        2"), std::string::npos);
    EXPECT_NE(p.text.find("감사합니다. 또 이용해 주십시요."), std::string::npos);
    // Equipping, eating the last first aid, and the knife that is not broken.
    EXPECT_NE(p.text.find("     칼[ 1] -- 힘증가: 8 --> 무장"), std::string::npos) << p.text;
    EXPECT_NE(p.text.find("     약초[1] -> 체력증가: 5"), std::string::npos);
    EXPECT_NE(p.text.find("\n먹을것이 없습니다.\n"), std::string::npos);
    EXPECT_NE(p.text.find("[ 상점 ] 입니다.\n\n이곳에 있는사람:\n\n\n소지품:\n\n칼[1], \n"),
              std::string::npos)
        << p.text;

    const std::string s = dir.read("HERO.SAV");
    ASSERT_EQ(s.size(), 3178u);
    EXPECT_EQ(le32_at(s, 2), 20);  // strength 10 + 2 + 8 from the knife
    EXPECT_EQ(le32_at(s, 6), 6);   // agility
    EXPECT_EQ(le32_at(s, 10), 5);  // defence
    EXPECT_EQ(le32_at(s, 14), 34); // stamina limit
    EXPECT_EQ(le32_at(s, 18), 42); // money: 100 - 20 - 30 - 5 - 5 + 2
    EXPECT_EQ(le32_at(s, 22), 34); // stamina: 30 + 5, cut to the limit
    EXPECT_EQ(le16_at(s, 38 + 2 * HERB), 0);
    EXPECT_EQ(le16_at(s, 38 + 2 * KNIFE), 1);
    EXPECT_EQ(le16_at(s, 1058 + 2 * KNIFE), 1); // equipped

    // The last item listed shows its picture over a black square: 약초 in
    // the shop at (16, 320), 칼 on the equipment page at (16, 312).
    const Shot shop = read_shot("shop.png"), equip = read_shot("equip.png");
    EXPECT_EQ(shop.at(16, 320), 14);
    EXPECT_EQ(shop.at(45, 349), 14);
    EXPECT_EQ(shop.at(46, 350), 0);
    EXPECT_EQ(equip.at(16, 312), 12);
    EXPECT_EQ(equip.at(45, 341), 12);
}

} // namespace
