/*
 * Checks how the 192000-byte data file, its image in memory and the working copies exchange their
 * bytes. The image has six blocks of 32000 bytes: the definitions, four blocks of 100 places each,
 * and the pictures. Loading the file fills the image, and separate load calls copy the definitions
 * or one place from there into the working copies. An edit goes back the same way, stored into the
 * image first and then saved, and without the store the save would write the old bytes. Many tests
 * overwrite the image or the working copies with a filler between steps, so that a match can come
 * only from the path under test.
 */
#include <algorithm>
#include <cstddef>
#include <cstring>
#include <memory>
#include <optional>

#include "common/banner.h"
#include "common/random.h"
#include "data/data_file.h"
#include "data/edit_password.h"
#include "data/lookups.h"
#include "data_fixture.h"

namespace {

using namespace data;
using data_test::Bytes;
using data_test::image_bytes;
using data_test::InTempDir;
using data_test::put16;
using data_test::put32;
using data_test::put_text;
using data_test::read_bytes;
using data_test::write_bytes;

// Block 0 holds the definitions, so places start one block later. Place 123 is at 32000 * 2 + 320
// * 23 = 71360.
constexpr size_t place_file_offset(int n) {
    return BLOCK_SIZE * (n / 100 + 1) + 320 * (n % 100);
}

class DataFile : public InTempDir {};

// A missing file is not a failure: the load succeeds, writes the file and leaves the same bytes in
// the image.
TEST_F(DataFile, MissingFileIsCreatedWithDefaults) {
    ASSERT_TRUE(load_data_file());
    const Bytes file = read_bytes(DATA_FILE_NAME);
    ASSERT_EQ(file.size(), 192000u);
    EXPECT_EQ(file, image_bytes());

    // Block 0: banner with its zero, needed items all "none", hero at 1,1,
    // reserved tail zero.
    const std::string banner(common::PROGRAM_BANNER);
    EXPECT_EQ(std::string(file.begin(), file.begin() + banner.size() + 1), banner + '\0');
    // 400 places with five needed items of one byte each make 2000 bytes, and 0xFF means no item.
    for (size_t i = 20790; i < 22790; ++i) ASSERT_EQ(file[i], 0xFF) << "needed item byte " << i;
    EXPECT_EQ(Bytes(file.begin() + 26041, file.begin() + 26045), (Bytes{1, 0, 1, 0}));
    for (size_t i = 27692; i < 32000; ++i) ASSERT_EQ(file[i], 0) << "reserved byte " << i;

    // Every place: no items obtained, no shop items, trailer = bytes 0-25,
    // everything else zero.
    for (int n = 0; n < PLACE_COUNT; ++n) {
        const size_t at = place_file_offset(n);
        for (size_t i = 0; i < 320; ++i) {
            uint8_t want = 0;
            // Bytes 281-283 are the obtained items and 285-289 the shop items, for which 0 would
            // be a real item number. The 26 trailer bytes from 294 repeat the start of block 0.
            if ((i >= 281 && i < 284) || (i >= 285 && i < 290)) want = 0xFF;
            if (i >= 294) want = file[i - 294];
            ASSERT_EQ(file[at + i], want) << "place " << n << " byte " << i;
        }
    }
    for (size_t i = 5 * BLOCK_SIZE; i < file.size(); ++i) ASSERT_EQ(file[i], 0) << "picture byte";

    load_definitions();
    EXPECT_EQ(get_edit_password(), 0);
}

TEST_F(DataFile, NewFileTakesTheRestFromTheWorkingCopies) {
    // What the definitions and the place buffer hold when the file is made
    // goes into it; only the defaults are laid over them.
    definitions.item_names[7].assign("LAMP");
    std::memset(definitions.version_stamp.bytes, 'v', sizeof definitions.version_stamp.bytes);
    // This entry and items_obtained below are set to real item numbers to show that the defaults
    // win over the working copies: both must read 0xFF in the file.
    definitions.place_need_items[3][2] = 9;
    place_buffer.talk_lines[0].assign("HELLO");
    place_buffer.items_obtained[1] = 4;
    ASSERT_TRUE(load_data_file());
    const Bytes file = read_bytes(DATA_FILE_NAME);
    ASSERT_EQ(file.size(), 192000u);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&file[9020 + 21 * 7])), "LAMP");
    EXPECT_EQ(file[20790 + 3 * 5 + 2], 0xFF);
    // sizeof counts the terminating zero, so banner_end is the first byte the banner does not
    // write.
    const size_t banner_end = sizeof common::PROGRAM_BANNER;
    EXPECT_EQ(file[banner_end - 1], 0);
    EXPECT_EQ(file[banner_end], 'v') << "bytes after the banner's zero stay";
    // One place buffer serves as the pattern for all places, so the first and the last must both
    // carry its text.
    for (int n : {0, 399}) {
        const size_t at = place_file_offset(n);
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(&file[at])), "HELLO") << n;
        EXPECT_EQ(file[at + 282], 0xFF) << n;
    }
}

// The base a game link's difference is taken from: the new file, its
// password words zero, and the running program undisturbed.
TEST_F(DataFile, FreshImageIsTheNewFileWithoutItsPasswordAndLeavesTheProgramAlone) {
    definitions.item_names[7].assign("LAMP");
    place_buffer.talk_lines[0].assign("HELLO");
    data_image.blocks[3][5] = 42;
    const DefinitionArea definitions_before = definitions;
    const PlaceRecord place_before = place_buffer;
    const Bytes image_before = image_bytes();
    // Seeding twice with the same value shows what the next draw would be and then rewinds. A draw
    // made while the image is built would shift the sequence and change the number compared below.
    common::srand(99);
    const int32_t next_draw = common::rand();
    common::srand(99);

    auto fresh = std::make_unique<DataImage>();
    make_fresh_data_image(*fresh);
    EXPECT_EQ(common::rand(), next_draw) << "no draw from the random generator";
    EXPECT_EQ(std::memcmp(&definitions, &definitions_before, sizeof definitions), 0);
    EXPECT_EQ(std::memcmp(&place_buffer, &place_before, sizeof place_buffer), 0);
    EXPECT_EQ(image_bytes(), image_before);

    // A new file takes its remaining bytes from the working copies. They must be zero here, or
    // LAMP and HELLO would be in the file but not in the fresh image.
    std::memset(&definitions, 0, sizeof definitions);
    std::memset(&place_buffer, 0, sizeof place_buffer);
    ASSERT_TRUE(load_data_file());
    const Bytes file = read_bytes(DATA_FILE_NAME);
    const auto* got = &fresh->blocks[0][0];
    const size_t words = offsetof(DefinitionArea, password_words);
    for (size_t i = 0; i < file.size(); ++i) {
        const bool password = i >= words && i < words + sizeof(PasswordWords);
        ASSERT_EQ(got[i], password ? 0 : file[i]) << "byte " << i;
    }
    // A second image must match the first in every byte, the password words included, so the
    // result can serve as a fixed base.
    auto again = std::make_unique<DataImage>();
    make_fresh_data_image(*again);
    EXPECT_EQ(std::memcmp(again.get(), fresh.get(), sizeof(DataImage)), 0);
}

TEST_F(DataFile, PlaceLocations) {
    struct Case {
        int place;
        std::optional<BlockOffset> where;
    };
    // Place 399 is in block 399 / 100 + 1 = 4 at 99 * 320 = 31680. Numbers outside 0 to 399 have
    // no location.
    const Case cases[] = {
        {0, BlockOffset{1, 0}},       {99, BlockOffset{1, 31680}}, {100, BlockOffset{2, 0}},
        {399, BlockOffset{4, 31680}}, {-1, std::nullopt},          {400, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(place_location(c.place), c.where) << c.place;

    place_buffer.gain_money = 0x12345678;
    ASSERT_TRUE(store_place(399));
    // Numbers are stored with the low byte first, so 0x12345678 has 0x78 at byte 250 and 0x12 at
    // byte 253.
    EXPECT_EQ(data_image.blocks[4][31680 + 250], 0x78);
    EXPECT_EQ(data_image.blocks[4][31680 + 253], 0x12);

    // Out of range: nothing is copied either way.
    const Bytes before = image_bytes();
    EXPECT_FALSE(store_place(400));
    EXPECT_FALSE(store_place(-1));
    EXPECT_EQ(image_bytes(), before);
    place_buffer.gain_money = 7;
    EXPECT_FALSE(load_place(400));
    EXPECT_EQ(place_buffer.gain_money.get(), 7);
}

TEST_F(DataFile, StoredPlaceTrailerComesFromDefinitions) {
    // The stamp given is 30 characters long and the trailer takes the first 26. The 0x5A bytes in
    // the buffer's own trailer must not reach the image.
    definitions.version_stamp.assign("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123");
    std::memset(place_buffer.trailer, 0x5A, sizeof place_buffer.trailer);
    ASSERT_TRUE(store_place(150));
    const auto stored = place_bytes(data_image, 150);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&stored[294]), 26),
              "ABCDEFGHIJKLMNOPQRSTUVWXYZ");
}

TEST_F(DataFile, ExistingFileOfAnyLengthIsReadAsFarAsItGoes) {
    ASSERT_TRUE(load_data_file()); // creates the file
    // The lengths sit on and next to block ends, inside a block and past the full size. Even an
    // empty file loads successfully. Bytes the file does not supply keep their old value in the
    // image, and bytes beyond 192000 are ignored.
    for (size_t length : {size_t{0}, size_t{1}, size_t{31999}, size_t{32000}, size_t{50000},
                          size_t{191999}, size_t{192000}, size_t{200000}}) {
        Bytes file(length);
        // The pattern has no zero byte, and its period of 251 does not divide the block size, so a
        // block read into the wrong place would not match.
        for (size_t i = 0; i < length; ++i) file[i] = static_cast<uint8_t>(i % 251 + 1);
        write_bytes(DATA_FILE_NAME, file);
        std::memset(&data_image, 0xEE, sizeof data_image);
        ASSERT_TRUE(load_data_file()) << length;
        const Bytes image = image_bytes();
        for (size_t i = 0; i < image.size(); ++i) {
            const uint8_t want = i < length ? file[i] : 0xEE;
            ASSERT_EQ(image[i], want) << "length " << length << " byte " << i;
        }
    }
}

TEST_F(DataFile, SaveAndLoadAreByteExact) {
    ASSERT_TRUE(load_data_file());
    for (size_t i = 0; i < sizeof data_image; ++i) {
        reinterpret_cast<uint8_t*>(&data_image)[i] = static_cast<uint8_t>((i * 7919) >> 3);
    }
    const Bytes written = image_bytes();
    ASSERT_TRUE(save_data_file());
    EXPECT_EQ(read_bytes(DATA_FILE_NAME), written);

    std::memset(&data_image, 0, sizeof data_image);
    ASSERT_TRUE(load_data_file());
    EXPECT_EQ(image_bytes(), written);

    // Through the working copies and back: nothing changes but place
    // trailers, which are rewritten from the definitions.
    load_definitions();
    for (int n = 0; n < PLACE_COUNT; ++n) {
        ASSERT_TRUE(load_place(n));
        ASSERT_TRUE(store_place(n));
    }
    store_definitions();
    ASSERT_TRUE(save_data_file());
    const Bytes again = read_bytes(DATA_FILE_NAME);
    ASSERT_EQ(again.size(), written.size());
    for (size_t i = 0; i < again.size(); ++i) {
        // A block is exactly 100 records of 320 bytes, so the remainder gives the position within
        // a record. Byte 32620 is position 300 of place 1, in the trailer, and must equal byte 300
        // - 294 = 6 of the file.
        const bool trailer = i >= BLOCK_SIZE && i < 5 * BLOCK_SIZE && (i % BLOCK_SIZE) % 320 >= 294;
        const uint8_t want = trailer ? written[(i % BLOCK_SIZE) % 320 - 294] : written[i];
        ASSERT_EQ(again[i], want) << "byte " << i;
    }
}

TEST_F(DataFile, EditedDefinitionsSurviveSaveAndReload) {
    ASSERT_TRUE(load_data_file());
    load_definitions();
    definitions.item_names[5].assign("SWORD");
    definitions.hero_start_stats[STAT_MONEY] = -12345678;
    // The password is part of the definitions, so it has to be set before store_definitions to
    // reach the file.
    set_edit_password(777);
    store_definitions();
    ASSERT_TRUE(load_place(42));
    place_buffer.gain_satiety = 9999;
    ASSERT_TRUE(store_place(42));
    ASSERT_TRUE(save_data_file());
    const DefinitionArea edited = definitions;

    // Image and definitions are both cleared, so the edits can come back only from the disk.
    std::memset(&data_image, 0, sizeof data_image);
    std::memset(&definitions, 0, sizeof definitions);
    ASSERT_TRUE(load_data_file());
    load_definitions();
    EXPECT_EQ(std::memcmp(&definitions, &edited, sizeof edited), 0);
    EXPECT_EQ(get_edit_password(), 777);
    ASSERT_TRUE(load_place(42));
    EXPECT_EQ(place_buffer.gain_satiety.get(), 9999);
}

TEST_F(DataFile, FileCraftedFromTheLayoutIsReadIntoTheRightFields) {
    // Offsets are written out as numbers and not taken from the structures, so a field that moves
    // or changes size fails here. Positions are stored from 1 and read from 0: hero column 20 and
    // row 7 become cell (19, 6).
    Bytes f(192000, 0);
    put32(f, 26017, 0x01020304);                   // hero strength, odd offset
    put32(f, 26033, -5);                           // hero money
    put16(f, 26041, 20);                           // hero column
    put16(f, 26043, 7);                            // hero row
    put_text(f, 9020 + 21 * 3, "SWORD");           // item 3
    put32(f, 10280 + 4 * 59, 99999999);            // price of item 59
    put16(f, 8900 + 2 * 10, 59);                   // picture of item 10
    put_text(f, 11960 + (29 * 4 + 3) * 60, "bye"); // last talk line
    // All three placement bytes are stored one higher than they are read: 3, 20, 1 give kind 2 at
    // cell (19, 0).
    f[23590 + 5 * 7 + 0] = 3;                      // placement 7: kind 2
    f[23590 + 5 * 7 + 1] = 20;                     // column 20
    f[23590 + 5 * 7 + 2] = 1;                      // row 1
    f[20790 + 399 * 5 + 4] = 59;                   // place 399 needs item 59
    f[23190 + 12] = 99;                            // place 12 needs switch 99
    // The dropped item is stored plus one, so 60 means item 59. Needed items and shop items hold
    // the item number itself, with 0xFF for none.
    f[27442] = 60;                                 // kind 0 drops item 59
    put16(f, 27362 + 2 * SPEED_FIGHT_PICKING, 9999);
    put_text(f, 27472 + 11 * 14, "ABCDEFGHIJ");              // command word 14
    put16(f, 27051 + 2 * 13, PASSWORD_CONSTANT + 42);        // other words zero
    // Each subject has five values of four bytes and each centre five subjects, which makes 25
    // values per centre.
    put32(f, 25800 + 4 * (1 * 25 + 4 * 5 + TRAIN_FEE), 500); // centre B, subject 4, fee

    const size_t place = place_file_offset(123);
    put_text(f, place + 50 * 4, "last line");
    put16(f, place + 270, 9999); // satiety gain
    f[place + 285] = 5;          // first shop item
    f[place + 286] = 0xFF;
    f[place + 290] = 2;                        // centre B
    // Teleport bytes are stored 101 higher than the cell index: 101 is column index 0 and 120 is
    // row index 19.
    f[place + 292] = 101;                      // teleport to column 1
    f[place + 293] = 120;                      // row 20
    f[5 * BLOCK_SIZE + 59 * 450 + 449] = 0xAB; // last byte of the last picture
    write_bytes(DATA_FILE_NAME, f);

    ASSERT_TRUE(load_data_file());
    load_definitions();
    ASSERT_TRUE(load_place(123));
    const DefinitionArea& d = definitions;
    EXPECT_EQ(d.hero_start_stats[STAT_STRENGTH].get(), 0x01020304);
    EXPECT_EQ(d.hero_start_stats[STAT_MONEY].get(), -5);
    EXPECT_EQ(hero_start(d), (Cell{19, 6}));
    EXPECT_EQ(item_name(d, 3), "SWORD");
    EXPECT_EQ(d.item_price[59].get(), 99999999);
    EXPECT_EQ(item_picture_of(d, 10), 59);
    EXPECT_EQ(enemy_talk_line(d, 29, 3), "bye");
    EXPECT_EQ(placement_kind(d.enemy_placements[7]), 2);
    EXPECT_EQ(placement_cell(d.enemy_placements[7]), (Cell{19, 0}));
    EXPECT_EQ(needed_item(d, 399, 4), 59);
    EXPECT_EQ(needed_switch(d, 12), 99);
    EXPECT_EQ(drop_item_of(d, 0), 59);
    EXPECT_EQ(d.game_speeds[SPEED_FIGHT_PICKING].get(), 9999);
    EXPECT_EQ(command_word(d, 14), "ABCDEFGHIJ");
    EXPECT_EQ(get_edit_password(), 42);
    EXPECT_EQ(training_value(d, 1, 4, TRAIN_FEE), 500);

    const PlaceRecord& r = place_buffer;
    EXPECT_EQ(r.talk_lines[4].view(), "last line");
    EXPECT_EQ(r.gain_satiety.get(), 9999);
    EXPECT_EQ(item_index(r.shop_items[0]), 5);
    EXPECT_EQ(item_index(r.shop_items[1]), std::nullopt);
    EXPECT_EQ(training_centre_index(r), 1);
    EXPECT_EQ(teleport_target(r), (Cell{0, 19}));
    EXPECT_EQ(picture_bytes(data_image, 59)[449], 0xAB);
}

// Saving needs an existing file. It reports failure and does not create one, unlike loading.
TEST_F(DataFile, SaveWritesNothingWhenTheFileIsGone) {
    ASSERT_TRUE(load_data_file());
    std::filesystem::remove(DATA_FILE_NAME);
    EXPECT_FALSE(save_data_file());
    EXPECT_FALSE(std::filesystem::exists(DATA_FILE_NAME));
}

TEST_F(DataFile, SavingPicturesWritesOnlyThePictureBlock) {
    // On disk: every byte numbered; in memory: every byte changed.
    for (size_t length : {size_t{192000}, size_t{100000}}) {
        Bytes disk(length);
        for (size_t i = 0; i < length; ++i) disk[i] = static_cast<uint8_t>(i % 253);
        write_bytes(DATA_FILE_NAME, disk);
        std::memset(&data_image, 0x5A, sizeof data_image);
        ASSERT_TRUE(save_pictures_to_data_file());
        Bytes want(sizeof data_image, 0);
        std::copy(disk.begin(), disk.end(), want.begin());
        std::fill_n(want.begin() + PICTURE_BLOCK * BLOCK_SIZE, BLOCK_SIZE, 0x5A);
        EXPECT_EQ(read_bytes(DATA_FILE_NAME), want) << length;
    }
    std::filesystem::remove(DATA_FILE_NAME);
    EXPECT_FALSE(save_pictures_to_data_file());
    EXPECT_FALSE(std::filesystem::exists(DATA_FILE_NAME));
}

TEST_F(DataFile, BackupIsAByteCopy) {
    ASSERT_TRUE(load_data_file());
    // The load comes first because it creates the file that the backup copies.
    ASSERT_TRUE(make_backup_copy());
    EXPECT_EQ(read_bytes(BACKUP_FILE_NAME), read_bytes(DATA_FILE_NAME));
}

} // namespace
