/*
 * Runs the whole program on a block source that logs what is taken and given back, then checks the
 * data image source, the random seed and the menu screen. The source's functions share g_fail_at
 * and the two logs, so a test that passes LOGGED to run_program sets the first and clears the
 * others beforehand. Keys are queued before the program or the menu starts, because the call
 * returns only once a choice is made.
 */
#include <vector>

#include "common/random.h"
#include "shell/data_blocks.h"
#include "shell/main_menu.h"
#include "shell/program.h"
#include "shell_fixture.h"

using namespace shell_test;
using namespace shell;

namespace {

using StartUpTest = ShellTest;

// A block source that runs out of memory at one block and logs every call.
int g_fail_at = -1;
std::vector<int> g_taken, g_given_back;
uint8_t g_memory[data::BLOCK_COUNT][16];
uint8_t* take(int block) {
    // A refused block is not logged, so g_taken lists only blocks that were handed out.
    if (block == g_fail_at) return nullptr;
    g_taken.push_back(block);
    return g_memory[block];
}
void give_back(int block, uint8_t* memory) {
    // Each block has its own row of g_memory, so memory given back under another block's number
    // fails here.
    EXPECT_EQ(memory, g_memory[block]);
    g_given_back.push_back(block);
}
const BlockSource LOGGED = {take, give_back};

TEST_F(StartUpTest, WithoutMemoryForABlockTheTakenOnesGoBackInReverse) {
    struct Case {
        int fail_at;
        std::vector<int> given_back;
    } cases[] = {{0, {}}, {3, {2, 1, 0}}, {5, {4, 3, 2, 1, 0}}};
    // With fail_at 3, blocks 0, 1 and 2 are handed out and block 3 gets null, so the returns must
    // read 2, 1, 0. With 0 nothing was taken and nothing may come back.
    for (const Case& c : cases) {
        g_fail_at = c.fail_at;
        g_taken.clear();
        g_given_back.clear();
        ::testing::internal::CaptureStdout();
        EXPECT_EQ(run_program(LOGGED), 0);
        EXPECT_EQ(::testing::internal::GetCapturedStdout(), "Not enough memory!!!\n");
        EXPECT_EQ(g_given_back, c.given_back);
        EXPECT_TRUE(recorded_texts().empty()); // no screen was drawn
    }
}

TEST_F(StartUpTest, QuitFromTheMenuGivesEveryBlockBack) {
    // No block has the number -1, so take refuses none.
    g_fail_at = -1;
    g_taken.clear();
    g_given_back.clear();
    // The menu opens on the last choice, a global that outlives a test. From item 0, two Downs
    // reach the third item.
    main_menu_choice = 0;
    push_keys({input::KEY_DOWN, input::KEY_DOWN, input::KEY_ENTER});
    EXPECT_EQ(run_program(LOGGED), 0);
    EXPECT_EQ(g_taken, (std::vector<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(g_given_back, (std::vector<int>{5, 4, 3, 2, 1, 0}));
    EXPECT_EQ(main_menu_choice, MAIN_MENU_QUIT);
    // The base window scrolls and is the current one.
    EXPECT_EQ(&console::current_window(), &console::base_window());
    EXPECT_NE(console::base_window().scroll_hook, nullptr);
}

TEST_F(StartUpTest, TheProgramsOwnSourceIsTheDataImage) {
    DataBlocks blocks;
    ASSERT_TRUE(acquire_data_blocks(DATA_IMAGE_BLOCKS, blocks));
    for (int k = 0; k < data::BLOCK_COUNT; ++k)
        EXPECT_EQ(blocks.block[k], data::data_image.blocks[k]);
    release_data_blocks(DATA_IMAGE_BLOCKS, blocks);
    EXPECT_EQ(blocks.held, 0);
}

TEST_F(StartUpTest, SeedComesFromTheOptionWhenGiven) {
    platform::configure_clock(500, true, 1234);
    seed_random();
    const int32_t first = common::rand();
    // Seeding again with the option's value restarts the sequence, so its first number must equal
    // the one drawn after seed_random.
    common::srand(1234);
    EXPECT_EQ(first, common::rand());
    platform::configure_clock(500, false, 0);
}

TEST_F(StartUpTest, MenuOpensOnTheItemChosenLastWithTheFrame) {
    main_menu_choice = MAIN_MENU_QUIT;
    push_keys({input::KEY_ENTER});
    run_main_menu();
    EXPECT_EQ(main_menu_choice, MAIN_MENU_QUIT);
    // Yellow ring around the third button at (200, 280)-(400, 310), none around the first.
    EXPECT_EQ(pixel(300, 278), 14);
    // Three pixels left of the button's edge at 200, so the ring is sampled outside the button.
    EXPECT_EQ(pixel(197, 290), 14);
    EXPECT_EQ(pixel(300, 198), 1);  // blue frame background
    EXPECT_EQ(pixel(320, 10), 7);   // banner bar
    EXPECT_EQ(pixel(24, 72), 14);   // title underline
    EXPECT_EQ(pixel(320, 459), 14); // rule of a frame without help lines
    const auto texts = recorded_texts();
    const std::vector<std::string> expected_items = {"게임 실행하기", "게임 만들기", "그만하기"};
    // Guards the end() - 3 range and texts[1] below.
    ASSERT_GE(texts.size(), 5u);
    EXPECT_EQ(std::vector<std::string>(texts.end() - 3, texts.end()), expected_items);
    EXPECT_EQ(texts[1], common::johab_to_utf8(DEDICATION));
}

} // namespace
