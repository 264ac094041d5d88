/*
 * Converts the play state between raw bytes and JSON through a table of groups that gives the
 * offset, type and range of the plain fields. Export writes the groups, switches and finished
 * events, then imports its own result onto a default state and stores whatever bytes still differ
 * as raw patches. Import works in the same order: defaults first, named members next, raw patches
 * last. Both directions share import_fields, so a change to what it accepts or fills in also
 * changes what export must patch.
 */
#include "tool/save_json.h"

#include <cstddef>
#include <span>

#include "data/counts.h"
#include "data/limits.h"
#include "data/play_state.h"
#include "tool/byte_fields.h"
#include "tool/group_json.h"
#include "tool/raw_patches.h"

namespace tool {

namespace {

using data::PlayState;
using FT = FieldType;

// Byte offset of a PlayState member, used both by the field table and by the code that indexes the
// state directly. It is undefined again at the end of the file.
#define AT(member) offsetof(PlayState, member)

// Builds one numeric Field. The stride is the distance in bytes from one entry to the next, so 5
// steps through the enemy records and 0 serves the single hero. The range lo to hi is in shown
// numbers, after the bias: a column stored as 0 is shown as 1.
Field number(const char* name, FT type, size_t offset, size_t stride, int64_t lo, int64_t hi,
             int64_t bias = 0) {
    Field f{name, type, offset};
    f.stride = stride;
    f.lo = lo;
    f.hi = hi;
    f.bias = bias;
    return f;
}

constexpr int64_t BIG = data::NUMBER_LIMIT;

// The one table behind both directions. Enemy columns and rows start at 0, unlike the hero's,
// because an unused instance stores 0xFF, which is -1 as an i8 and becomes 0 with the bias of 1.
const std::vector<Group>& save_groups() {
    static const std::vector<Group> groups = {
        {"hero",
         KeyStyle::single,
         1,
         nullptr,
         {
             number("strength", FT::i32, AT(strength), 0, 0, BIG),
             number("agility", FT::i32, AT(agility), 0, 0, BIG),
             number("defence", FT::i32, AT(defence), 0, 0, BIG),
             number("stamina_limit", FT::i32, AT(stamina_limit), 0, 0, BIG),
             number("money", FT::i32, AT(money), 0, 0, BIG),
             number("stamina", FT::i32, AT(stamina), 0, 0, BIG),
             number("satiety", FT::i32, AT(satiety), 0, 0, 100),
             number("reserved_26", FT::i32, AT(reserved_26), 0, 0, -1),
             // Stored from 0; shown from 1 like every column and row.
             number("column", FT::i16, AT(column), 0, 1, data::MAP_SIZE, 1),
             number("row", FT::i16, AT(row), 0, 1, data::MAP_SIZE, 1),
         }},
        {"items",
         KeyStyle::number,
         data::ITEM_COUNT,
         "item",
         {
             number("count", FT::i16, AT(item_count), 2, 0, 100),
             number("equipped", FT::i16, AT(equipped), 2, 0, 1),
         }},
        {"enemies",
         KeyStyle::number,
         data::ENEMY_INSTANCE_COUNT,
         "index",
         {
             number("kind", FT::i8, AT(enemies) + 0, 5, -1, data::ENEMY_KIND_COUNT - 1),
             number("column", FT::i8, AT(enemies) + 1, 5, 0, data::MAP_SIZE, 1),
             number("row", FT::i8, AT(enemies) + 2, 5, 0, data::MAP_SIZE, 1),
             number("alive", FT::u8, AT(enemies) + 3, 5, 0, 1),
             number("spare", FT::u8, AT(enemies) + 4, 5, 0, -1),
         }},
    };
    return groups;
}

// An instance that is no enemy, as a new game leaves the unused ones.
constexpr uint8_t EMPTY_ENEMY[5] = {0xFF, 0xFF, 0xFF, 1, 0};

// The state that import starts from and that export compares with. It is all zero except for the
// enemy records, which take five bytes each, so instance 2 begins 10 bytes after the start of the
// enemies.
const std::vector<uint8_t>& default_state() {
    static const std::vector<uint8_t> state = [] {
        std::vector<uint8_t> s(data::PLAY_STATE_SIZE, 0);
        for (int i = 0; i < data::ENEMY_INSTANCE_COUNT; ++i)
            std::copy(EMPTY_ENEMY, EMPTY_ENEMY + 5, s.begin() + AT(enemies) + 5 * i);
        return s;
    }();
    return state;
}

// Numbers the hero's cell row by row from the stored values, which count from 0: column 2 and row
// 1 give MAP_SIZE + 2. The cast gives the result the same unsigned 16-bit range as the stored
// place, so the two can be compared.
uint16_t place_of(std::span<const uint8_t> s) {
    const auto column = read_stored(s, FT::i16, AT(column));
    const auto row = read_stored(s, FT::i16, AT(row));
    return static_cast<uint16_t>(column + data::MAP_SIZE * row);
}

// The place follows from the column and row unless it says otherwise.
void import_fields(const Json& json, std::vector<uint8_t>& state, Warnings& warnings) {
    // Members that are absent keep what state already holds, so callers pass in a state that has
    // been set to the defaults. A wrong member ends the import with an ImportError.
    require_object(json, "");
    if (json.contains("format") && json["format"] != SAVE_FORMAT)
        throw ImportError("format",
                          std::string("this is not a save game (\"format\" should be \"") +
                              SAVE_FORMAT + "\")");
    // The full integer range is allowed here so that any other whole number gets the message about
    // the version and not one about a range.
    if (json.contains("format_version") &&
        require_integer(json["format_version"], "format_version", INT64_MIN, INT64_MAX) !=
            SAVE_FORMAT_VERSION)
        throw ImportError("format_version", "this format version is not known");
    const std::span<uint8_t> s(state);
    std::optional<int64_t> place;
    // Takes the hero's "place" out of the ordinary fields and only remembers it. It cannot be
    // settled yet, since the column and row may come later in the JSON.
    const ExtraMember hero_extra = [&](const std::string& key, const Json& value,
                                       const std::string& path) {
        if (key != "place") return false;
        place = require_integer(value, path, 0, UINT16_MAX);
        return true;
    };
    for (const auto& [key, value] : json.items()) {
        // The format members were checked above, and "raw" has to wait until import_save applies
        // it over the finished fields.
        if (key == "format" || key == "format_version" || key == "raw") continue;
        if (key == "switches_on") {
            require_array(value, key, data::SWITCH_COUNT);
            // Only switches that are on are listed. The others keep their default of 0, and a
            // number listed twice does no harm.
            for (size_t i = 0; i < value.size(); ++i)
                s[AT(switches) +
                  require_integer(value[i], element_path(key, i), 0, data::SWITCH_COUNT - 1)] = 1;
            continue;
        }
        if (key == "events_done") {
            require_array(value, key, data::PLACE_COUNT);
            for (size_t i = 0; i < value.size(); ++i) {
                const std::string at = element_path(key, i);
                require_array(value[i], at, 2);
                // Both entries must be there before they are read by index below.
                if (value[i].size() != 2) throw ImportError(at, "a place is [column, row]");
                const auto c = require_integer(value[i][0], element_path(at, 0), 1, data::MAP_SIZE);
                const auto r = require_integer(value[i][1], element_path(at, 1), 1, data::MAP_SIZE);
                // Turns the cell, counted from 1, into an index of two-byte entries: [3, 2] gives
                // entry MAP_SIZE + 2, which lies twice that many bytes after the start of
                // event_done.
                write_stored(s, FT::i16, AT(event_done) + 2 * ((c - 1) + data::MAP_SIZE * (r - 1)),
                             1);
            }
            continue;
        }
        const Group* group = nullptr;
        for (const Group& g : save_groups())
            if (key == g.name) group = &g;
        if (!group) throw ImportError(key, "unknown member \"" + key + "\"");
        import_group(*group, value, key, s, warnings, key == "hero" ? hero_extra : ExtraMember{});
    }
    // Done after the loop, when the column and row have their final values whatever the order of
    // the members.
    write_stored(s, FT::u16, AT(place), place ? *place : place_of(s));
}

} // namespace

Json export_save(const std::vector<uint8_t>& state) {
    const std::span<const uint8_t> s(state);
    Json root = Json::object();
    root["format"] = SAVE_FORMAT;
    root["format_version"] = SAVE_FORMAT_VERSION;
    for (const Group& g : save_groups()) {
        Json part = export_group(g, s, default_state());
        // The hero part must be an object even when export_group returned null, because a place
        // that disagrees with the column and row is added to it.
        if (g.name == std::string("hero")) {
            if (part.is_null()) part = Json::object();
            if (read_stored(s, FT::u16, AT(place)) != place_of(s))
                part["place"] = read_stored(s, FT::u16, AT(place));
        }
        if (!part.is_null() && !part.empty()) root[g.name] = std::move(part);
        if (g.name == std::string("items")) {
            Json on = Json::array();
            // Only a byte of exactly 1 counts as on. Any other nonzero value is left out here and
            // reaches the JSON through the raw patches.
            for (int i = 0; i < data::SWITCH_COUNT; ++i)
                if (s[AT(switches) + i] == 1) on.push_back(i);
            if (!on.empty()) root["switches_on"] = std::move(on);
            Json done = Json::array();
            // The reverse of the index in import_fields: entry MAP_SIZE + 2 becomes [3, 2].
            for (int n = 0; n < data::PLACE_COUNT; ++n)
                if (read_stored(s, FT::i16, AT(event_done) + 2 * n) == 1)
                    done.push_back(Json::array({n % data::MAP_SIZE + 1, n / data::MAP_SIZE + 1}));
            if (!done.empty()) root["events_done"] = std::move(done);
        }
    }
    // Reads the JSON back just as an import would, so the patches cover exactly what the named
    // members do not carry. This has to follow the last named member, or bytes would be patched
    // that a member already gives.
    std::vector<uint8_t> rebuilt = default_state();
    Warnings ignored;
    import_fields(root, rebuilt, ignored);
    if (Json patches = export_patches(s, rebuilt); !patches.is_null())
        root["raw"] = std::move(patches);
    return root;
}

// The old contents of state are dropped before the JSON is looked at, so they are gone even if an
// ImportError follows. The patches come last because export worked them out against the finished
// fields, including the derived place.
void import_save(const Json& json, std::vector<uint8_t>& state, Warnings& warnings) {
    state = default_state();
    import_fields(json, state, warnings);
    if (json.contains("raw")) import_patches(json["raw"], "raw", state);
}

#undef AT

} // namespace tool
