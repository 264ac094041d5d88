// export then import gives the same 192000 bytes, whatever the file holds.
#include <cstring>
#include <fstream>

#include "common/johab.h"
#include "data/data_file.h"
#include "data/edit_password.h"
#include "data/globals.h"
#include "support/test_dir.h"
#include "tool/tool_files.h"
#include "tool_fixture.h"

using namespace tool_test;
using namespace common::literals;

namespace {

void expect_round_trip(const Image& image, const char* what) {
    const auto back = through_json(image);
    const Bytes a = bytes_of(image), b = bytes_of(*back);
    const auto diff = std::mismatch(a.begin(), a.end(), b.begin());
    EXPECT_TRUE(diff.first == a.end())
        << what << ": first different byte at offset " << (diff.first - a.begin());
}

// A data file as the program makes and edits it: texts typed over longer
// ones (their old bytes stay after the terminator), numbers, events.
void edit_like_the_editor() {
    data::load_definitions();
    auto& d = data::definitions;
    d.game_title.assign("동굴 탐험 ABCDEFG"_jo.view());
    d.game_title.assign("동굴"_jo.view());
    d.item_names[3].assign("나무 칼"_jo.view());
    d.item_price[3] = 120;
    d.enemy_names[0].assign("ㄱㄴ 괴물"_jo.view());
    d.enemy_count[0] = 3;
    d.enemy_talk[0][1].assign("크르르... 돌아가라!"_jo.view());
    d.map_cells[21] = 1;
    d.map_cells[22] = 1;
    d.place_names[21].assign("입구"_jo.view());
    d.hero_start_cell[0] = 2;
    d.hero_start_cell[1] = 2;
    data::set_edit_password(77);
    data::store_definitions();
    data::load_place(22);
    data::place_buffer.talk_lines[0].assign("어서 오게."_jo.view());
    data::place_buffer.teleport_column = 105;
    data::place_buffer.teleport_row = 100;
    data::place_buffer.shop_items[0] = 3;
    data::store_place(22);
    data::save_data_file();
}

TEST(GameRoundTrip, FilesTheProgramMakes) {
    TestDir dir;
    std::memset(&data::data_image, 0, sizeof data::data_image);
    std::memset(&data::definitions, 0, sizeof data::definitions);
    std::memset(&data::place_buffer, 0, sizeof data::place_buffer);
    data::load_data_file(); // creates the new file with its defaults
    expect_round_trip(data::data_image, "new data file");

    edit_like_the_editor();
    auto edited = std::make_unique<Image>();
    ASSERT_TRUE(tool::load_game_file(data::DATA_FILE_NAME, *edited));
    expect_round_trip(*edited, "edited data file");

    // The edits read back as readable fields, not as raw bytes.
    std::string text;
    through_json(*edited, &text);
    EXPECT_NE(text.find("\"나무 칼\""), std::string::npos) << text;
    EXPECT_NE(text.find("\"teleport\": [5, 0]"), std::string::npos);
    EXPECT_NE(text.find("\"text\": \"동굴\""), std::string::npos); // old bytes kept beside it
    EXPECT_EQ(text.find("\"offset\""), std::string::npos) << "no raw patches for such a file";
}

TEST(GameRoundTrip, DefaultImageIsTheNewFileUpToThePasswordWords) {
    TestDir dir;
    std::memset(&data::data_image, 0, sizeof data::data_image);
    std::memset(&data::definitions, 0, sizeof data::definitions);
    std::memset(&data::place_buffer, 0, sizeof data::place_buffer);
    data::load_data_file();
    Image made = data::data_image;
    const auto& defaults = tool::default_game_image();
    const size_t words = offsetof(data::DefinitionArea, password_words);
    std::memcpy(&made.blocks[0][words], &defaults.blocks[0][words], sizeof(data::PasswordWords));
    EXPECT_EQ(bytes_of(made), bytes_of(defaults));
}

// Pure noise and default files with random damage: every text without a
// Johab reading, odd map bytes, trailers and reserved bytes that are not
// the usual ones.
class RandomFiles : public testing::TestWithParam<int> {};

TEST_P(RandomFiles, RoundTrip) {
    constexpr int PER_SHARD = 20; // in shards, so that ctest runs them side by side
    for (int k = 0; k < PER_SHARD; ++k) {
        const uint32_t seed = static_cast<uint32_t>(GetParam() * PER_SHARD + k);
        std::unique_ptr<Image> image;
        if (k % 2 == 0) {
            image = random_image(seed);
        } else {
            image = std::make_unique<Image>(tool::default_game_image());
            std::mt19937 gen(seed);
            uint8_t* bytes = &image->blocks[0][0];
            for (int n = 0; n < 200; ++n)
                bytes[gen() % data::DATA_FILE_SIZE] = static_cast<uint8_t>(gen());
        }
        expect_round_trip(*image, ("random file " + std::to_string(seed)).c_str());
        if (HasFailure()) return;
    }
}

INSTANTIATE_TEST_SUITE_P(Shards, RandomFiles, testing::Range(0, 50)); // 1000 files

// A short file reads with the rest zero and a long one up to its first
// 192000 bytes, as the program reads them; each then round-trips.
TEST(GameRoundTrip, ShortAndLongFilesReadAsTheProgramReadsThem) {
    TestDir dir;
    const auto noise = random_image(7);
    const Bytes all = bytes_of(*noise);
    for (const size_t size :
         {size_t{0}, size_t{1}, size_t{31999}, size_t{100000}, size_t{192001}, size_t{250000}}) {
        std::string file(reinterpret_cast<const char*>(all.data()), std::min(size, all.size()));
        file.resize(size, '\x5a');
        dir.write(data::DATA_FILE_NAME, file);

        std::memset(&data::data_image, 0, sizeof data::data_image);
        data::load_data_file();
        auto image = std::make_unique<Image>();
        testing::internal::CaptureStderr();
        ASSERT_TRUE(tool::load_game_file(data::DATA_FILE_NAME, *image));
        const std::string note = testing::internal::GetCapturedStderr();
        EXPECT_EQ(bytes_of(*image), bytes_of(data::data_image)) << size << " bytes";
        EXPECT_NE(note.find("note:"), std::string::npos) << size << " bytes";
        expect_round_trip(*image, "short or long file");
    }
}

} // namespace
