#include "data/data_file.h"

#include <cstddef>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>

#include "common/banner.h"
#include "data/edit_password.h"
#include "data/globals.h"
#include "platform/files/dos_files.h"

namespace data {

namespace {

// A new file's definitions: what the working copy holds (zero until a file
// was read during the run) with the defaults laid over it. The edit password
// is mixed apart, as it draws from the random generator.
void set_new_definitions() {
    std::memset(definitions.place_need_items, 0xFF, sizeof definitions.place_need_items);
    definitions.hero_start_cell[0] = 1;
    definitions.hero_start_cell[1] = 1;
    std::memcpy(definitions.version_stamp.bytes, common::PROGRAM_BANNER,
                sizeof common::PROGRAM_BANNER);
}

// The new file's image in data_image, from the working copies as they are.
void build_new_image(bool mix_password) {
    std::memset(&data_image, 0, sizeof data_image);
    set_new_definitions();
    if (mix_password) set_edit_password(0);
    store_definitions();
    std::memset(place_buffer.items_obtained, 0xFF, sizeof place_buffer.items_obtained);
    std::memset(place_buffer.shop_items, 0xFF, sizeof place_buffer.shop_items);
    for (int n = 0; n < PLACE_COUNT; ++n) store_place(n);
}

bool create_data_file() {
    build_new_image(true);
    return platform::write_file_atomic(DATA_FILE_NAME, &data_image, sizeof data_image);
}

// Each block from its own offset: a short file leaves the part it does not
// reach as it was.
bool read_data_file(DataImage& image) {
    std::FILE* f = platform::open_file(DATA_FILE_NAME, "rb");
    if (!f) return false;
    for (int k = 0; k < BLOCK_COUNT; ++k) {
        if (std::fseek(f, static_cast<long>(k * BLOCK_SIZE), SEEK_SET) != 0) break;
        if (std::fread(image.blocks[k], 1, BLOCK_SIZE, f) < BLOCK_SIZE) break;
    }
    std::fclose(f);
    return true;
}

// The file is only ever replaced when it could be opened for update: a
// removed or write-protected file stays so.
bool can_open_for_update(const char* path) {
    std::FILE* f = platform::open_file(path, "r+b");
    if (!f) return false;
    std::fclose(f);
    return true;
}

} // namespace

bool load_data_file() {
    if (!platform::file_exists(DATA_FILE_NAME)) return create_data_file();
    return read_data_file(data_image);
}

void make_fresh_data_image(DataImage& out) {
    // The running program's records are put back afterwards: a game in play
    // or in the editor goes on as it was.
    const auto kept_image = std::make_unique<DataImage>(data_image);
    const DefinitionArea kept_definitions = definitions;
    const PlaceRecord kept_place = place_buffer;
    std::memset(&definitions, 0, sizeof definitions);
    std::memset(&place_buffer, 0, sizeof place_buffer);
    build_new_image(false);
    out = data_image;
    data_image = *kept_image;
    definitions = kept_definitions;
    place_buffer = kept_place;
}

bool save_data_file() {
    if (!platform::file_exists(DATA_FILE_NAME) || !can_open_for_update(DATA_FILE_NAME))
        return false;
    return platform::write_file_atomic(DATA_FILE_NAME, &data_image, sizeof data_image);
}

bool save_pictures_to_data_file() {
    if (!platform::file_exists(DATA_FILE_NAME) || !can_open_for_update(DATA_FILE_NAME))
        return false;
    std::unique_ptr<DataImage> on_disk(new (std::nothrow) DataImage{});
    if (!on_disk || !read_data_file(*on_disk)) return false;
    std::memcpy(on_disk->blocks[PICTURE_BLOCK], data_image.blocks[PICTURE_BLOCK], BLOCK_SIZE);
    return platform::write_file_atomic(DATA_FILE_NAME, on_disk.get(), sizeof *on_disk);
}

bool make_backup_copy() {
    return platform::copy_file(DATA_FILE_NAME, BACKUP_FILE_NAME);
}

void load_definitions() {
    std::memcpy(&definitions, data_image.blocks[DEFINITION_BLOCK], sizeof definitions);
}

void store_definitions() {
    std::memcpy(data_image.blocks[DEFINITION_BLOCK], &definitions, sizeof definitions);
}

bool load_place(int n) {
    const auto bytes = place_bytes(data_image, n);
    if (bytes.empty()) return false;
    std::memcpy(&place_buffer, bytes.data(), sizeof place_buffer);
    return true;
}

bool store_place(int n) {
    const auto bytes = place_bytes(data_image, n);
    if (bytes.empty()) return false;
    std::memcpy(bytes.data(), &place_buffer, offsetof(PlaceRecord, trailer));
    std::memcpy(bytes.data() + offsetof(PlaceRecord, trailer), &definitions, PLACE_TRAILER_SIZE);
    return true;
}

} // namespace data
