/*
 * Turns a data image into JSON and back. The field table drives most of it through export_group
 * and import_group, while the map, the pictures and the edit password have code of their own. Both
 * directions lean on default_game_image: export leaves out fields and pictures that equal it, and
 * import starts from a copy of it. Export then runs import_fields on its own result and stores
 * what still differs as raw patches, which import applies last. The round trip holds only while
 * both directions go through the same import_fields.
 */
#include "tool/game_json.h"

#include <cstring>
#include <span>

#include "common/banner.h"
#include "common/random.h"
#include "data/edit_password.h"
#include "tool/game_fields.h"
#include "tool/group_json.h"
#include "tool/raw_patches.h"

namespace tool {

namespace {

using data::DataImage;
using data::DefinitionArea;
using data::PlaceRecord;

std::span<uint8_t> bytes_of(DataImage& image) {
    return {&image.blocks[0][0], data::DATA_FILE_SIZE};
}
std::span<const uint8_t> bytes_of(const DataImage& image) {
    return {&image.blocks[0][0], data::DATA_FILE_SIZE};
}

DefinitionArea& definitions_of(DataImage& image) {
    return *reinterpret_cast<DefinitionArea*>(image.blocks[data::DEFINITION_BLOCK]);
}

// Fresh words for a password, the same ones for the same password, so that
// importing a JSON file twice gives the same data file.
void mix_password_repeatably(DataImage& image, int16_t password) {
    // Seeding has to come before mix_password, which draws its random words from this generator.
    // The cast lets a negative password serve as a seed: -1 seeds 65535.
    common::srand(static_cast<uint16_t>(password));
    data::PasswordWords words;
    data::mix_password(words, password);
    std::memcpy(definitions_of(image).password_words.words, words.words, sizeof words);
}

// Every place record's trailer repeats the start of the definitions, as
// storing a place writes it.
void set_place_trailers(DataImage& image) {
    for (int n = 0; n < data::PLACE_COUNT; ++n) {
        const auto record = data::place_bytes(image, n);
        std::memcpy(record.data() + offsetof(PlaceRecord, trailer), image.blocks[0],
                    data::PLACE_TRAILER_SIZE);
    }
}

DataImage make_default_image() {
    DataImage image{};
    DefinitionArea& d = definitions_of(image);
    // 0xFF bytes read as -1 in these signed slots, which is no item number; zeroes would name item
    // 0. Biased fields such as drop_item need no such fill, as their stored 0 already reads as -1.
    std::memset(d.place_need_items, 0xFF, sizeof d.place_need_items);
    d.hero_start_cell[0] = 1;
    d.hero_start_cell[1] = 1;
    std::memcpy(d.version_stamp.bytes, common::PROGRAM_BANNER, sizeof common::PROGRAM_BANNER);
    mix_password_repeatably(image, 0);
    for (int n = 0; n < data::PLACE_COUNT; ++n) {
        auto* record = reinterpret_cast<PlaceRecord*>(data::place_bytes(image, n).data());
        std::memset(record->items_obtained, 0xFF, sizeof record->items_obtained);
        std::memset(record->shop_items, 0xFF, sizeof record->shop_items);
    }
    // Has to follow the writes to the definitions, whose first bytes the trailers copy.
    set_place_trailers(image);
    return image;
}

constexpr char WALL = '#', PATH = '.', ODD = '?';

Json export_map(const DataImage& image) {
    const auto& cells = reinterpret_cast<const DefinitionArea*>(image.blocks[0])->map_cells;
    Json rows = Json::array();
    for (int r = 0; r < data::MAP_SIZE; ++r) {
        std::string row;
        for (int c = 0; c < data::MAP_SIZE; ++c) {
            const uint8_t b = cells[c + data::MAP_SIZE * r];
            // A byte other than 0 or 1 becomes '?', which import_map stores as 0. A stored 7 thus
            // comes back as 0, and the comparison in export_game puts the 7 into a raw patch.
            row += b == 0 ? WALL : b == 1 ? PATH : ODD;
        }
        rows.push_back(row);
    }
    return rows;
}

void import_map(const Json& value, const std::string& path, DataImage& image) {
    auto& cells = definitions_of(image).map_cells;
    // The size is an upper limit: rows left out keep what the image holds, which is wall (0) when
    // import starts from the defaults. A row that is given must have all its 20 cells.
    require_array(value, path, data::MAP_SIZE);
    for (size_t r = 0; r < value.size(); ++r) {
        const std::string at = element_path(path, r);
        const std::string& row = require_string(value[r], at);
        if (row.size() != data::MAP_SIZE)
            throw ImportError(at, "a map row has 20 cells, this one " + std::to_string(row.size()));
        for (size_t c = 0; c < row.size(); ++c) {
            if (row[c] != WALL && row[c] != PATH && row[c] != ODD)
                throw ImportError(at, std::string("cell ") + std::to_string(c + 1) + " is '" +
                                          row[c] + "': a cell is '#' (wall) or '.' (path)");
            cells[c + data::MAP_SIZE * r] = row[c] == PATH ? 1 : 0;
        }
    }
}

int hex_value(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

Json export_pictures(const DataImage& image, const DataImage& defaults) {
    Json list = Json::array();
    for (int k = 0; k < data::PICTURE_COUNT; ++k) {
        const auto bytes = data::picture_bytes(image, k);
        const auto base = data::picture_bytes(defaults, k);
        if (std::equal(bytes.begin(), bytes.end(), base.begin())) continue;
        Json rows = Json::array();
        for (int y = 0; y < data::PICTURE_SIZE; ++y)
            rows.push_back(
                to_hex(bytes.subspan(y * data::PICTURE_ROW_BYTES, data::PICTURE_ROW_BYTES)));
        Json entry = Json::object();
        entry["number"] = k;
        entry["rows"] = std::move(rows);
        list.push_back(std::move(entry));
    }
    // A null result tells export_game to leave the member out altogether.
    return list.empty() ? Json() : list;
}

void import_pictures(const Json& value, const std::string& path, DataImage& image) {
    require_array(value, path, SIZE_MAX);
    std::vector<bool> seen(data::PICTURE_COUNT);
    for (size_t i = 0; i < value.size(); ++i) {
        const std::string at = element_path(path, i);
        const Json& entry = value[i];
        require_object(entry, at);
        for (const auto& [key, member] : entry.items())
            if (key != "number" && key != "rows")
                throw ImportError(member_path(at, key), "unknown member \"" + key + "\"");
        if (!entry.contains("number")) throw ImportError(at, "needs the member \"number\"");
        const auto k = static_cast<int>(require_integer(entry["number"], member_path(at, "number"),
                                                        0, data::PICTURE_COUNT - 1));
        if (seen[k]) throw ImportError(at, "picture " + std::to_string(k) + " is given twice");
        seen[k] = true;
        const auto bytes = data::picture_bytes(image, k);
        // Cleared first, so an entry without rows, or with fewer than the full number, leaves the
        // remaining pixels at colour 0.
        std::fill(bytes.begin(), bytes.end(), 0);
        if (!entry.contains("rows")) continue;
        const std::string rows_at = member_path(at, "rows");
        require_array(entry["rows"], rows_at, data::PICTURE_SIZE);
        for (size_t y = 0; y < entry["rows"].size(); ++y) {
            const std::string row_at = element_path(rows_at, y);
            const std::string& row = require_string(entry["rows"][y], row_at);
            if (row.size() != data::PICTURE_SIZE)
                throw ImportError(row_at, "a picture row is 30 hex digits (one colour 0-f a "
                                          "pixel), this one has " +
                                              std::to_string(row.size()));
            for (size_t x = 0; x < row.size(); ++x) {
                const int v = hex_value(row[x]);
                if (v < 0)
                    throw ImportError(row_at, std::string("'") + row[x] + "' is not a colour 0-f");
                uint8_t& b = bytes[y * data::PICTURE_ROW_BYTES + x / 2];
                // Two pixels share a byte, the left one in the high half, and the mask keeps the
                // neighbour. For 'a' then '3' at x = 0 and 1 the byte goes from 0x00 to 0xA0 to
                // 0xA3.
                b = static_cast<uint8_t>(x % 2 == 0 ? (b & 0x0F) | v << 4 : (b & 0xF0) | v);
            }
        }
    }
}

// The members of the root object besides the field groups.
constexpr const char* ROOT_MEMBERS[] = {"format", "format_version", "map", "pictures", "raw"};

// Both members are optional, so a file written by hand may omit them; only a wrong value is
// refused.
void check_format(const Json& json) {
    if (json.contains("format") && json["format"] != GAME_FORMAT)
        throw ImportError("format", std::string("this is not a game (\"format\" should be \"") +
                                        GAME_FORMAT + "\")");
    if (json.contains("format_version")) {
        // The full 64-bit range is let through so that an unsupported version gets the message
        // below and not a range error.
        const auto v =
            require_integer(json["format_version"], "format_version", INT64_MIN, INT64_MAX);
        if (v != GAME_FORMAT_VERSION)
            throw ImportError("format_version", "format version " + std::to_string(v) +
                                                    " is not known; this tool reads version " +
                                                    std::to_string(GAME_FORMAT_VERSION));
    }
}

// Everything but the raw patches.
void import_fields(const Json& json, DataImage& image, Warnings& warnings) {
    require_object(json, "");
    check_format(json);
    // Names are checked before the image is touched, and a misspelt member is an error where it
    // would otherwise be silently ignored.
    for (const auto& [key, value] : json.items()) {
        bool known = false;
        for (const char* m : ROOT_MEMBERS) known = known || key == m;
        for (const Group& g : game_groups()) known = known || key == g.name;
        if (!known) throw ImportError(key, "unknown member \"" + key + "\"");
    }
    // The password is only remembered while the game group is read and mixed in afterwards, so
    // that it wins over password_words whatever order the members are handled in.
    std::optional<int16_t> password;
    const ExtraMember game_extra = [&](const std::string& key, const Json& value,
                                       const std::string& path) {
        if (key != "edit_password") return false;
        const auto p = require_integer(value, path, INT16_MIN, INT16_MAX);
        if (p < 0 || p > 9999)
            warnings.push_back({path, std::to_string(p) + " is outside what the editor allows "
                                                          "(0..9999); written as it is"});
        password = static_cast<int16_t>(p);
        return true;
    };
    for (const Group& g : game_groups()) {
        if (json.contains(g.name))
            import_group(g, json[g.name], g.name, bytes_of(image), warnings,
                         g.name == std::string("game") ? game_extra : ExtraMember{});
    }
    if (password) {
        if (json["game"].contains("password_words"))
            warnings.push_back({"game.password_words", "left out: edit_password is given"});
        mix_password_repeatably(image, *password);
    }
    // The enemy editor keeps the counts to the 400 placements together.
    if (json.contains("enemies")) {
        // Summed from the image, not the JSON, so kinds the JSON leaves out count with the value
        // they hold there.
        long total = 0;
        for (const auto& count : definitions_of(image).enemy_count) total += count.get();
        if (total > data::ENEMY_INSTANCE_COUNT)
            warnings.push_back({"enemies", "the counts add up to " + std::to_string(total) +
                                               ", more than the editor allows (" +
                                               std::to_string(data::ENEMY_INSTANCE_COUNT) +
                                               "); written as they are"});
    }
    if (json.contains("map")) import_map(json["map"], "map", image);
    if (json.contains("pictures")) import_pictures(json["pictures"], "pictures", image);
    // Comes after the groups, which may have changed the bytes the trailers copy.
    set_place_trailers(image);
}

} // namespace

// Built on the first call and shared from then on, so it must be copied before being changed. That
// first call also reseeds the common random generator.
const DataImage& default_game_image() {
    static const DataImage image = make_default_image();
    return image;
}

Json export_game(const DataImage& image) {
    const DataImage& defaults = default_game_image();
    Json root = Json::object();
    root["format"] = GAME_FORMAT;
    root["format_version"] = GAME_FORMAT_VERSION;
    for (const Group& g : game_groups()) {
        // root keeps its members in insertion order, so this puts the map just ahead of the
        // places.
        if (g.name == std::string("places")) root["map"] = export_map(image);
        Json part = export_group(g, bytes_of(image), bytes_of(defaults));
        if (!part.is_null()) root[g.name] = std::move(part);
    }
    if (Json pictures = export_pictures(image, defaults); !pictures.is_null())
        root["pictures"] = std::move(pictures);

    // Repeats what import_game does up to the raw patches: the same defaults, then the same
    // import_fields. What the rebuilt image gets wrong is what the patches must supply, so a new
    // import step belongs in import_fields to be covered. The warnings are dropped because they
    // concern values already in the file.
    auto rebuilt = std::make_unique<DataImage>(defaults);
    Warnings ignored;
    import_fields(root, *rebuilt, ignored);
    if (Json patches = export_patches(bytes_of(image), bytes_of(*rebuilt)); !patches.is_null())
        root["raw"] = std::move(patches);
    return root;
}

void import_game(const Json& json, DataImage& image, Warnings& warnings) {
    // Overwrites whatever the caller's image held, so the result depends on the JSON alone. If an
    // ImportError is thrown further on, the image is left partly filled and should be discarded.
    image = default_game_image();
    import_fields(json, image, warnings);
    // Applied last, so that patches override fields, map bytes and place trailers alike.
    if (json.contains("raw")) import_patches(json["raw"], "raw", bytes_of(image));
}

} // namespace tool
