/*
 * Checks how the enemy editor spreads the counts per kind over the 400 placement records, how
 * large one count may grow, and what the paged screen prints. The tests put names and counts
 * straight into the shared definitions, call an editor function or run the screen on queued keys,
 * then read back the records and the recorded texts. Leaving the screen with Esc also renumbers
 * the records, so the screen depends on the rules tested first.
 */
#include <algorithm>
#include <vector>

#include "editor/editor_screens.h"
#include "editor/enemy_editor.h"
#include "map_items_fixture.h"

using namespace map_items_test;
using editor::largest_allowed_count;
using editor::renumber_placements;
using input::KEY_DOWN, input::KEY_ESC, input::KEY_UP;

namespace {

class EnemyEditorTest : public MapItemsTest {
  protected:
    // Writes only the kinds listed; the others keep their counts, so a loop over cases must clear
    // them first.
    static void set_counts(const std::vector<int>& counts) {
        for (size_t k = 0; k < counts.size(); ++k) defs().enemy_count[k] = counts[k];
    }
    static std::vector<int> kinds(int n) {
        std::vector<int> out;
        for (int i = 0; i < n; ++i) out.push_back(defs().enemy_placements[i].kind);
        return out;
    }
};

// Each kind in turn takes as many consecutive records as its count, marked with its index plus 1,
// and the records left over get 0. Counts 2, 0, 1 give 1, 1, 3: the empty kind takes none, but the
// next keeps its own number.
TEST_F(EnemyEditorTest, RenumberingGivesTheKindsTheirRecordsInOrder) {
    struct Case {
        std::vector<int> counts;
        std::vector<int> first_kinds; // of records 0..n-1; the rest must be 0
    } cases[] = {
        {{3, 2}, {1, 1, 1, 2, 2}}, {{2, 0, 1}, {1, 1, 3}},
        {{0, 0, 0}, {}},           {{-5, 2}, {2, 2}}, // a negative count takes no records
        {{1, -32768, 1}, {1, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.counts.size() > 0 ? c.counts[0] : 0);
        std::memset(&defs(), 0, sizeof defs());
        // Kind 30 everywhere shows whether leftover records are really cleared; the other values
        // are not 0, so a wiped field is noticed.
        for (auto& p : defs().enemy_placements) p = {30, 4, 5, 1, 9};
        set_counts(c.counts);
        renumber_placements();
        EXPECT_EQ(kinds(static_cast<int>(c.first_kinds.size())), c.first_kinds);
        for (int k = static_cast<int>(c.first_kinds.size()); k < 400; ++k)
            ASSERT_EQ(defs().enemy_placements[k].kind, 0) << k;
        for (const auto& p : defs().enemy_placements) { // only the kind changes
            ASSERT_EQ(p.column, 4);
            ASSERT_EQ(p.row, 5);
            ASSERT_EQ(p.alive, 1);
            ASSERT_EQ(p.spare, 9);
        }
    }
}

TEST_F(EnemyEditorTest, RenumberingStopsAtTheLastRecordWhateverTheCountsHold) {
    // Counts from a file may add up to far more than there are records.
    for (auto& n : defs().enemy_count) n = 32767;
    // Kind 0 takes records 0 to 398, which leaves one for the next kind, whose 32767 must be cut
    // to 1.
    defs().enemy_count[0] = 399;
    std::memset(&defs().training_subject_names, 0x5A, sizeof defs().training_subject_names);
    std::memset(&defs().place_need_switch, 0x5A, sizeof defs().place_need_switch);
    renumber_placements();
    EXPECT_EQ(defs().enemy_placements[398].kind, 1);
    EXPECT_EQ(defs().enemy_placements[399].kind, 2);
    // the fields on either side of the records are untouched
    for (auto b : defs().place_need_switch) ASSERT_EQ(b, 0x5A);
    const auto* after = reinterpret_cast<const uint8_t*>(&defs().training_subject_names);
    for (size_t i = 0; i < sizeof defs().training_subject_names; ++i) ASSERT_EQ(after[i], 0x5A);
    std::string all;
    for (const auto& t : recorded_texts()) all += t;
    size_t lines = 0;
    for (size_t at = all.find("탄생함"); at != std::string::npos; at = all.find("탄생함", at + 1))
        ++lines;
    EXPECT_EQ(lines, 400u); // one line per record
}

// The first number runs over all records; the second starts again at 1 for each kind. The name is
// set right in 20 columns, and a Hangul character takes two: 14 spaces and three characters fill
// them. An unnamed kind leaves all 20 blank.
TEST_F(EnemyEditorTest, RenumberingPrintsOneLinePerRecordWithTheRunningNumber) {
    defs().enemy_names[1].assign(jo("고블린"));
    set_counts({1, 2});
    renumber_placements();
    std::string all;
    for (const auto& t : recorded_texts()) all += t;
    EXPECT_EQ(all, "  1:" + std::string(21, ' ') + "  1명째 탄생함\n" +

                       "  2:              고블린   1명째 탄생함\n"
                       "  3:              고블린   2명째 탄생함\n");
}

// The limit is 400 less the positive counts of the other kinds, but at least 0; the kind's own
// count does not matter. With 300 and 300, kind 0 may have 400 - 300 = 100, while kind 2 gets 400
// - 600, raised to 0.
TEST_F(EnemyEditorTest, TheLargestCountKeepsAllCountsWithinTheRecords) {
    struct Case {
        std::vector<int> counts;
        int kind, largest;
    } cases[] = {
        {{}, 0, 400},         {{100, 50}, 0, 350},  {{100, 50}, 1, 300},
        {{100, 50}, 2, 250},  {{200, 200}, 2, 0},   // all taken: a third kind can have none
        {{200, 200}, 1, 200},                       // and the others cannot grow
        {{300, 300}, 0, 100},                       // counts from a file past the total
        {{300, 300}, 2, 0},   {{-50, 100}, 0, 300}, // a negative count frees nothing
        {{-50, 100}, 2, 300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "kind " << c.kind << " of " << c.counts.size());
        std::memset(defs().enemy_count, 0, sizeof defs().enemy_count);
        set_counts(c.counts);
        EXPECT_EQ(largest_allowed_count(c.kind), c.largest);
    }
}

TEST_F(EnemyEditorTest, PagesTurnWithinTheirEndsAndOnlyEscLeavesRenumbering) {
    defs().enemy_names[24].assign("orc");
    defs().enemy_count[24] = 2;
    // Past the last page and back; 6 to 9 pick nothing; Esc; a key ends the list.
    keys({KEY_UP, KEY_DOWN, KEY_DOWN, KEY_DOWN, KEY_DOWN, KEY_DOWN, KEY_DOWN, '6', '9', KEY_ESC,
          'x'});
    editor::run_enemy_editor();
    std::vector<std::string> pages;
    for (const auto& t : recorded_texts())
        if (t.rfind("<< PAGE", 0) == 0) pages.push_back(t);
    // One heading for the opening and one for each of the nine keys before Esc, even those that
    // change nothing.
    EXPECT_EQ(pages, (std::vector<std::string>{"<< PAGE - 0 >>", "<< PAGE - 0 >>", "<< PAGE - 1 >>",
                                               "<< PAGE - 2 >>", "<< PAGE - 3 >>", "<< PAGE - 4 >>",
                                               "<< PAGE - 4 >>", "<< PAGE - 4 >>", "<< PAGE - 4 >>",
                                               "<< PAGE - 4 >>"}));
    EXPECT_EQ(editor::edit_changed, 0);
    // Index 24 with a count of 2 fills records 0 and 1 with 25.
    EXPECT_EQ(kinds(3), (std::vector<int>{25, 25, 0}));
    EXPECT_EQ(console::window_stack_depth(), 0);
}

TEST_F(EnemyEditorTest, ThePageShowsEachKindOnTwoLines) {
    defs().enemy_names[7].assign("bat");
    defs().enemy_strength[7] = 12;
    // Eight digits fill the agility column, so only the fixed space stands before them.
    defs().enemy_agility[7] = 99999999;
    defs().enemy_count[7] = 3;
    defs().enemy_defence[7] = 4;
    defs().enemy_stamina[7] = 50;
    defs().enemy_moves[7] = 1;
    keys({KEY_DOWN, KEY_ESC, 'x'});
    editor::run_enemy_editor();
    const auto texts = recorded_texts();
    auto has = [&](const std::string& s) {
        return std::find(texts.begin(), texts.end(), s) != texts.end();
    };
    EXPECT_TRUE(has("  1."));
    EXPECT_TRUE(has("이름:                  bat, 힘:         12, 민첩: 99999999, 사람수:   3"));
    EXPECT_TRUE(has("                            방어:        4, 체력:       50, 이동여부: 1"));
}

} // namespace
