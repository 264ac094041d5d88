// Make mode under keys that stop anywhere: the author's work survives the
// window being closed at any point.
#include <filesystem>

#include "play_game.h"

namespace {

using namespace play_scenario;

data::PlaceRecord record_in(const std::string& file, int place) {
    data::PlaceRecord r{};
    const size_t at = data::BLOCK_SIZE + static_cast<size_t>(place) * sizeof r;
    if (file.size() >= at + sizeof r) std::memcpy(&r, file.data() + at, sizeof r);
    return r;
}

int32_t money_gain_of_cell(const std::string& file) {
    return record_in(file, place_of(2, 1)).gain_money.get();
}
int32_t hero_strength(const std::string& file) {
    return definitions_in(file).hero_start_stats[data::STAT_STRENGTH].get();
}

TEST(RobustnessMake, ClosingTheWindowInTheMiddleOfAnEditKeepsWhatWasEnteredInTheRecoveryFile) {
    ASSERT_NE(std::getenv("GLIMMORE_BIN"), nullptr);
    const std::string make = "<Down><Enter>";
    // The map-event editor, the cell in column 3, row 2, its event editor,
    // and a money gain of 123 typed there.
    const std::string event = repeat("<Down>", 3) + "<Enter>" + "<Right><Right><Down><Enter>" +
                              repeat("<Down>", 4) + "<Enter>" + "<Down><Enter>123<Enter>";
    // The hero form: the name kept, a strength of 777, and no further.
    const std::string hero = repeat("<Down>", 5) + "<Enter>" + "<Enter>777<Enter>";
    struct Case {
        const char* where;
        std::string keys;
        int32_t (*value)(const std::string& file);
        int32_t entered;
    };
    const Case cases[] = {
        {"in a cell's event list", event, money_gain_of_cell, 123},
        {"back in the cell's menu", event + "<Esc><Esc>", money_gain_of_cell, 123},
        {"in the middle of the hero form", hero, hero_strength, 777},
    };
    for (const Case& c : cases) {
        TestDir dir;
        ProgramRun r = run_headless(make + c.keys);
        EXPECT_EQ(r.status, 0) << c.where << "\n" << r.err;
        const std::string rec = read_file("GLIMMORE.REC");
        ASSERT_EQ(rec.size(), 192000u) << c.where;
        EXPECT_EQ(c.value(rec), c.entered) << c.where;
        EXPECT_EQ(c.value(read_file(data::DATA_FILE_NAME)), 0) << c.where; // never saved
    }
}

} // namespace
