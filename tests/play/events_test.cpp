/*
 * Tests what the event of a place does to the hero and when it is allowed to run. A test writes
 * the effects into the place's record with event(), sets the trigger and conditions in the tables
 * of data::definitions where it needs them, and then calls run_place_event with the way the event
 * was asked for. The outcome is read from data::play_state and from the text collected in g_text.
 * Two tests at the end cover the limits on the hero's numbers and what happens when a gain
 * overflows.
 */
#include "play/events.h"

#include <climits>

#include "play/exits.h"
#include "play_fixture.h"

namespace {

using namespace play;
using play_test::g_text;
using play_test::jo;

class Events : public play_test::PlayTest {
  protected:
    // Place numbers run along the rows of a map 20 cells wide, counted from 0: column 3 of row 2
    // is 3 + 40 = 43.
    static constexpr int HERE = 3 + 20 * 2;
    void SetUp() override {
        PlayTest::SetUp();
        path(3, 2);
        hero_at(3, 2);
        name_place(HERE, "우물");
        name_item(4, "약초");
        name_item(5, " 숨은것"); // begins with a space: does not exist
    }
    // Edits the record of the place the hero stands on. Fields that the callable does not set keep
    // their values, so a later call in the same test adds to the earlier one.
    template <class F> static void event(F edit) { with_place(HERE, edit); }
    static data::PlayState& state() { return data::play_state; }
};

TEST_F(Events, ArrivalEventSpeaksGainsSetsSwitchesAndHandsOutItems) {
    event([](data::PlaceRecord& r) {
        r.talk_lines[0].assign(jo("어서 오게."));
        r.talk_lines[2].assign(jo(" 둘째 줄"));
        r.gain_strength = 5;
        r.gain_money = -3;
        // The limit starts at 10 and rises to 20. Stamina ends at 14, above the old limit, so it
        // may be cut back only once the limit has been raised.
        r.gain_stamina_limit = 10;
        r.gain_stamina = 4;
        r.gain_satiety = -20;
        r.switches_on[0] = 7;
        r.switches_on[1] = 8;
        r.switches_off[2] = 8; // in both lists: ends off
        // An item listed twice is handed out twice. Item 5 is listed too, but its name begins with
        // a space, so its count stays 0.
        r.items_obtained[0] = 4;
        r.items_obtained[1] = 5;
        r.items_obtained[2] = 4;
    });
    state().strength = 1;
    state().money = 10;
    run_place_event(TRIGGER_ARRIVAL);
    EXPECT_EQ(state().strength.get(), 6);
    EXPECT_EQ(state().money.get(), 7);
    EXPECT_EQ(state().stamina_limit.get(), 20);
    EXPECT_EQ(state().stamina.get(), 14);
    EXPECT_EQ(state().satiety.get(), 80);
    EXPECT_EQ(state().switches[7], 1);
    EXPECT_EQ(state().switches[8], 0);
    EXPECT_EQ(state().item_count[4].get(), 2);
    EXPECT_EQ(state().item_count[5].get(), 0);
    // Each spoken line is padded to 50 columns, where a syllable takes two: four syllables, a
    // space and a full stop make 10, leaving 40 spaces. The second talk line is empty and prints
    // nothing, not even a blank row, so the third follows the first directly.
    const std::string line1 = "어서 오게." + std::string(50 - 10, ' ') + "\n";
    const std::string line3 = " 둘째 줄" + std::string(50 - 8, ' ') + "\n";
    EXPECT_EQ(g_text.substr(0, 1 + line1.size() + line3.size()), "\n" + line1 + line3);
}

TEST_F(Events, TriggersAndConditionsDecideWhetherAnEventRuns) {
    data::DefinitionArea& d = data::definitions;
    event([](data::PlaceRecord& r) { r.gain_money = 1; });
    struct Case {
        // A need_switch of 0 and a need_item of -1 mean that there is no such condition;
        // need_money is the least amount the hero must have.
        int place_trigger, asked, need_money, need_switch, need_item;
        bool runs;
    } cases[] = {
        {0, TRIGGER_ARRIVAL, 0, 0, -1, true},
        {0, TRIGGER_USE, 0, 0, -1, true},      // use runs any event
        {1, TRIGGER_ARRIVAL, 0, 0, -1, false}, // a use event on arrival
        {1, TRIGGER_USE, 0, 0, -1, true},
        {0, TRIGGER_ARRIVAL, 6, 0, -1, false}, // money 5 < 6
        {0, TRIGGER_ARRIVAL, 5, 0, -1, true},
        {0, TRIGGER_ARRIVAL, 0, 12, -1, false}, // switch off
        {0, TRIGGER_ARRIVAL, 0, 11, -1, true},
        {0, TRIGGER_ARRIVAL, 0, 0, 9, false}, // item not held
        {0, TRIGGER_ARRIVAL, 0, 0, 4, true},
        {7, TRIGGER_ARRIVAL, 0, 0, -1, false}, // unknown trigger kinds only run on use
        {7, TRIGGER_USE, 0, 0, -1, true},
    };
    for (const Case& c : cases) {
        d.place_trigger[HERE] = static_cast<uint8_t>(c.place_trigger);
        d.place_need_money[HERE] = c.need_money;
        d.place_need_switch[HERE] = static_cast<uint8_t>(c.need_switch);
        // The item goes into slot 3, so a check that looked at the first slot alone would miss it.
        d.place_need_items[HERE][3] = static_cast<int8_t>(c.need_item);
        // Money is set again on each pass because an event that ran has raised it to 6, which
        // would satisfy the case that needs 6. The same gain of 1 is how a run is recognised.
        state().money = 5;
        state().switches[11] = 1;
        state().item_count[4] = 1;
        run_place_event(c.asked);
        EXPECT_EQ(state().money.get(), c.runs ? 6 : 5)
            << c.place_trigger << " " << c.asked << " " << c.need_money << " " << c.need_switch
            << " " << c.need_item;
    }
}

TEST_F(Events, AnEventWhoseConditionsFailPrintsNothing) {
    event([](data::PlaceRecord& r) {
        r.talk_lines[0].assign("hello");
        // A valid target, so the unchanged place below shows that the failed condition stopped the
        // teleport as well as the talk.
        r.teleport_column = 105;
        r.teleport_row = 105;
    });
    data::definitions.place_need_money[HERE] = 1000;
    run_place_event(TRIGGER_USE);
    EXPECT_EQ(g_text, "");
    EXPECT_EQ(state().place.get(), HERE);
}

TEST_F(Events, AnEventThatRunsOnceIsGoneAfterwards) {
    event([](data::PlaceRecord& r) {
        r.gain_money = 10;
        r.event_once = 1;
    });
    run_place_event(TRIGGER_ARRIVAL);
    // The mark is kept in the play state under the place number. Once it is set, neither arrival
    // nor use runs the event, so the 10 is gained a single time.
    EXPECT_EQ(state().event_done[HERE].get(), 1);
    run_place_event(TRIGGER_ARRIVAL);
    run_place_event(TRIGGER_USE);
    EXPECT_EQ(state().money.get(), 10);
}

TEST_F(Events, TeleportMovesTheHeroAndShowsTheTargetWithoutItsEvent) {
    const int target = 4 + 20 * 2; // column 5, row 3 counted from 1
    name_place(target, "동굴");
    // The target has an event of its own that would bring 100 money; the money staying at 0 shows
    // that arriving by teleport does not start it.
    with_place(target, [](data::PlaceRecord& r) { r.gain_money = 100; });
    event([](data::PlaceRecord& r) {
        // Targets are stored as 100 plus the number counted from 1: 105 is column index 4 and 103
        // is row index 2, which makes place 4 + 40 = 44.
        r.teleport_column = 105;
        r.teleport_row = 103;
    });
    run_place_event(TRIGGER_ARRIVAL);
    EXPECT_EQ(state().column.get(), 4);
    EXPECT_EQ(state().row.get(), 2);
    EXPECT_EQ(state().place.get(), target);
    EXPECT_EQ(state().money.get(), 0);
    const size_t shown = g_text.find("[ 동굴 ] 입니다.");
    // The test has to stop here if the heading is missing, because the next search starts from its
    // position.
    ASSERT_NE(shown, std::string::npos) << g_text;
    EXPECT_NE(g_text.find("\n\n\n", shown), std::string::npos) << g_text;
}

TEST_F(Events, TeleportTargetsOffTheMapDoNothing) {
    // The pairs step outside the valid codes: 100 stands for column or row 0, 121 for a column
    // past the twentieth, and a 0 carries no offset at all. One bad half is enough to cancel the
    // move.
    const std::pair<int, int> targets[] = {{100, 105}, {105, 100}, {121, 105}, {105, 200},
                                           {0, 0},     {101, 99},  {255, 255}};
    for (auto [c, r] : targets) {
        event([c, r](data::PlaceRecord& rec) {
            rec.teleport_column = static_cast<uint8_t>(c);
            rec.teleport_row = static_cast<uint8_t>(r);
        });
        run_place_event(TRIGGER_ARRIVAL);
        EXPECT_EQ(state().place.get(), HERE) << c << "," << r;
        EXPECT_EQ(state().column.get(), 3);
    }
    event([](data::PlaceRecord& rec) {
        // The last column and the first row are still valid: index 19 in row 0 gives place 19.
        rec.teleport_column = 120;
        rec.teleport_row = 101;
    });
    run_place_event(TRIGGER_ARRIVAL);
    EXPECT_EQ(state().place.get(), 19);
}

TEST_F(Events, AnEventThatWinsTheGameNeitherTeleportsNorRecomputesExits) {
    event([](data::PlaceRecord& r) {
        r.clears_game = 1;
        r.teleport_column = 101;
        r.teleport_row = 101;
    });
    // Set by hand as a marker, since computing the exits again would replace it with a value taken
    // from the map.
    exits[EAST] = EXIT_BLOCKED;
    run_place_event(TRIGGER_ARRIVAL);
    EXPECT_TRUE(game_cleared);
    EXPECT_EQ(state().place.get(), HERE);
    EXPECT_EQ(exits[EAST], EXIT_BLOCKED);
}

TEST_F(Events, ValuesOutOfRangeFromTheFilesTouchNothingOutsideTheirTables) {
    event([](data::PlaceRecord& r) {
        r.switches_on[0] = 100;
        r.switches_on[1] = 255;
        r.switches_off[0] = 250;
        r.items_obtained[0] = 60;
        r.items_obtained[1] = 127;
        r.items_obtained[2] = -2;
        // The mark left by a one-time event proves below that the event did run, so the untouched
        // tables are not simply the result of a skipped event.
        r.event_once = 1;
    });
    const data::PlayState before = state();
    data::play_state.place = HERE;
    run_place_event(TRIGGER_ARRIVAL);
    // Comparing the whole tables also catches a bad number that was folded onto some valid entry.
    EXPECT_EQ(std::memcmp(state().switches, before.switches, sizeof before.switches), 0);
    EXPECT_EQ(std::memcmp(state().item_count, before.item_count, sizeof before.item_count), 0);
    EXPECT_EQ(state().event_done[HERE].get(), 1);

    // A place number off the map has no event.
    state().place = 400;
    // Place 400 is the first number past a map of 20 x 20. These calls have no result to compare;
    // they must simply return.
    run_place_event(TRIGGER_USE);
    state().place = 65535;
    run_place_event(TRIGGER_USE);
}

TEST_F(Events, ItemsStopAtAHundredHeld) {
    event([](data::PlaceRecord& r) { r.items_obtained[0] = 4; });
    // The first run brings the count from 99 to 100, the second leaves it there.
    state().item_count[4] = 99;
    run_place_event(TRIGGER_ARRIVAL);
    run_place_event(TRIGGER_ARRIVAL);
    EXPECT_EQ(state().item_count[4].get(), 100);
}

TEST_F(Events, ClampingCutsTheHeroNumbersToTheirLimits) {
    data::PlayState& s = state();
    s.strength = 100000000;
    s.agility = 99999999;
    s.defence = -5; // no lower limit
    s.stamina_limit = 120000000;
    s.money = INT32_MAX;
    s.stamina = 150000000;
    s.satiety = 101;
    clamp_hero_numbers();
    EXPECT_EQ(s.strength.get(), 99999999);
    EXPECT_EQ(s.agility.get(), 99999999);
    EXPECT_EQ(s.defence.get(), -5);
    EXPECT_EQ(s.stamina_limit.get(), 99999999);
    EXPECT_EQ(s.money.get(), 99999999);
    EXPECT_EQ(s.stamina.get(), 99999999); // cut to the limit after the limit was cut
    EXPECT_EQ(s.satiety.get(), 100);
    // Lowering the limit below the current stamina must pull stamina down with it, here from 20 to
    // 15.
    s.stamina = 20;
    s.stamina_limit = 15;
    clamp_hero_numbers();
    EXPECT_EQ(s.stamina.get(), 15);
}

TEST_F(Events, GainsWrapAroundAsThirtyTwoBitNumbers) {
    event([](data::PlaceRecord& r) {
        r.gain_strength = 1;
        r.gain_money = INT32_MAX;
        r.gain_stamina = 5;
        r.gain_satiety = 32767;
    });
    state().strength = INT32_MAX;
    state().money = 5;
    state().stamina = INT32_MAX - 2;
    state().satiety = INT32_MAX - 10;
    run_place_event(TRIGGER_ARRIVAL);
    // Wrapped to the bottom; there is no lower limit to catch them.
    EXPECT_EQ(state().strength.get(), INT32_MIN);
    // INT32_MAX - 2 + 5 is three steps past the top. The first step lands on INT32_MIN and two
    // more give INT32_MIN + 2. The sum wraps before any clamping, so the upper limit does not
    // catch it.
    EXPECT_EQ(state().stamina.get(), INT32_MIN + 2);
    // INT32_MAX - 10 + 32767 goes 32757 steps past the top, and the first of them lands on
    // INT32_MIN itself.
    EXPECT_EQ(state().satiety.get(), INT32_MIN + 32756);
    EXPECT_EQ(state().money.get(), INT32_MIN + 4);
}

} // namespace
