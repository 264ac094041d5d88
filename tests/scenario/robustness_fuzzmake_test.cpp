// Make mode under keys that stop anywhere: the author's work survives the
// window being closed at any point.
#include <filesystem>

#include "play_game.h"

namespace {

using namespace play_scenario;

std::string repeat(const std::string& keys, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += keys;
    return out;
}

data::PlaceRecord record_in(const std::string& file, int place) {
    data::PlaceRecord r{};
    const size_t at = data::BLOCK_SIZE + static_cast<size_t>(place) * sizeof r;
    if (file.size() >= at + sizeof r) std::memcpy(&r, file.data() + at, sizeof r);
    return r;
}

TEST(RobustnessMake, ClosingTheWindowInACellsEventMenuKeepsTheEventInTheRecoveryFile) {
    ASSERT_NE(std::getenv("GLIMMORE_BIN"), nullptr);
    // Make mode, the map-event editor, the cell in column 3, row 2, its
    // event editor, and a money gain typed there.
    const std::string event = "<Down><Enter>" + repeat("<Down>", 3) + "<Enter>" +
                              "<Right><Right><Down><Enter>" + repeat("<Down>", 4) + "<Enter>" +
                              "<Down><Enter>123<Enter>";
    struct Case {
        const char* where;
        std::string after;
    };
    const Case cases[] = {
        {"in the event list", ""},
        {"back in the cell's menu", "<Esc><Esc>"},
    };
    for (const Case& c : cases) {
        TestDir dir;
        ProgramRun r = run_headless(event + c.after);
        EXPECT_EQ(r.status, 0) << c.where << "\n" << r.err;
        const std::string rec = read_file("GLIMMORE.REC");
        ASSERT_EQ(rec.size(), 192000u) << c.where;
        EXPECT_EQ(record_in(rec, place_of(2, 1)).gain_money.get(), 123) << c.where;
        EXPECT_EQ(record_in(read_file(data::DATA_FILE_NAME), place_of(2, 1)).gain_money.get(), 0)
            << c.where;
    }
}

} // namespace
