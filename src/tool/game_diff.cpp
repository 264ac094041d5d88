/*
 * Compares two data images by turning each into a sorted map from field path to shown value and
 * walking the two maps side by side. Bytes that differ without changing any field are found by
 * copying them into the old image and comparing its fields again. The password words are kept out
 * of both steps and compared on their own at the end, so that their values never reach the output.
 */
#include "tool/game_diff.h"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstring>
#include <map>
#include <memory>
#include <span>

#include "data/definition_area.h"
#include "data/edit_password.h"
#include "tool/game_json.h"
#include "tool/json_values.h"

namespace tool {

namespace {

// Paths in reading order: numbers compare as numbers, so places[2,1] comes
// before places[10,1].
struct NaturalLess {
    // Where both strings have digits, the whole runs are compared: the shorter run is the smaller
    // number, and runs of equal length compare as text. For places[2,1] and places[10,1] the runs
    // are "2" and "10", so length 1 against 2 decides. Two paths count as equal only when they are
    // identical, so the map never merges different fields.
    bool operator()(const std::string& a, const std::string& b) const {
        size_t i = 0, j = 0;
        while (i < a.size() && j < b.size()) {
            if (std::isdigit(static_cast<unsigned char>(a[i])) &&
                std::isdigit(static_cast<unsigned char>(b[j]))) {
                size_t ei = i, ej = j;
                while (ei < a.size() && std::isdigit(static_cast<unsigned char>(a[ei]))) ++ei;
                while (ej < b.size() && std::isdigit(static_cast<unsigned char>(b[ej]))) ++ej;
                if (ei - i != ej - j) return ei - i < ej - j;
                if (const int c = a.compare(i, ei - i, b, j, ej - j); c != 0) return c < 0;
                i = ei, j = ej;
            } else {
                if (a[i] != b[j]) return a[i] < b[j];
                ++i, ++j;
            }
        }
        return a.size() - i < b.size() - j;
    }
};

using Leaves = std::map<std::string, std::string, NaturalLess>;

std::string shown(const Json& v) {
    return v.dump(-1, ' ', false, Json::error_handler_t::strict);
}

// An entry of a keyed list is named by its key: places[3,5], items[4],
// enemy_placements[7] (its index, not the kind it also holds).
std::string entry_name(const Json& entry, size_t index) {
    if (!entry.is_object()) return std::to_string(index);
    // An enemy placement also has a column and a row, so the test for "index" keeps it from being
    // named like a place.
    if (entry.contains("column") && entry.contains("row") && !entry.contains("index"))
        return shown(entry["column"]) + "," + shown(entry["row"]);
    if (entry.contains("centre"))
        return entry["centre"].get<std::string>() + "," + shown(entry["subject"]);
    // The order matters: a placement holds both "index" and "kind", and "index" has to be found
    // first.
    for (const char* key : {"index", "number", "kind", "offset"})
        if (entry.contains(key)) return shown(entry[key]);
    return std::to_string(index);
}

// Members that entry_name already puts into the path. Listing them as fields too would repeat the
// name as a value. The kind of a placement is not among them, so a change of it is reported.
bool is_key(const std::string& list, const std::string& member) {
    if (list == "places") return member == "column" || member == "row";
    if (list == "training_subjects") return member == "centre" || member == "subject";
    if (list == "items" || list == "pictures") return member == "number";
    if (list == "enemies") return member == "kind";
    if (list == "enemy_placements") return member == "index";
    if (list == "raw") return member == "offset";
    return false;
}

bool is_text_object(const Json& v) {
    return v.is_object() && v.contains("text") && v.contains("raw") && v.size() == 2;
}

// Walks the JSON down to its single values and stores each under its path. The list argument is
// the name of the array an object is an entry of, and empty elsewhere, so that is_key drops key
// members only there. Empty objects and arrays leave no leaf.
void flatten(const Json& v, const std::string& path, const std::string& list, Leaves& out) {
    // Has to come before the general object case, which would split the pair into .text and .raw.
    if (is_text_object(v)) {
        out[path] = shown(v["text"]);
        out[path + " (stored bytes)"] = shown(v["raw"]);
    } else if (v.is_object()) {
        for (const auto& [key, member] : v.items())
            if (!is_key(list, key)) flatten(member, path + "." + key, "", out);
    } else if (v.is_array()) {
        // The last part of the path: "talk" for places[3,5].talk. Without a dot, rfind gives npos,
        // and npos + 1 wraps to 0, which keeps the whole path.
        const std::string name = path.substr(path.rfind('.') + 1);
        for (size_t i = 0; i < v.size(); ++i)
            flatten(v[i], path + "[" + entry_name(v[i], i) + "]", name, out);
    } else {
        out[path] = shown(v);
    }
}

Leaves leaves_of(const data::DataImage& image) {
    Json json = export_game(image);
    Leaves out;
    // The map cell by cell, the password words as one value.
    const Json map = json["map"];
    // Otherwise the loop at the end would add each row again as one long text.
    json.erase("map");
    for (size_t r = 0; r < map.size(); ++r)
        for (size_t c = 0; c < map[r].get<std::string>().size(); ++c) {
            const char cell = map[r].get<std::string>()[c];
            // Column first and counted from 1, so the third character of the fifth row becomes
            // map[3,5].
            out["map[" + std::to_string(c + 1) + "," + std::to_string(r + 1) + "]"] =
                cell == '.'   ? "path"
                : cell == '#' ? "wall"
                              : "odd byte";
        }
    if (json.contains("game") && json["game"].contains("password_words"))
        json["game"].erase("password_words");
    for (const auto& [key, member] : json.items())
        if (key != "format" && key != "format_version") flatten(member, key, "", out);
    return out;
}

const data::PasswordWords& words_of(const data::DataImage& image) {
    return reinterpret_cast<const data::DefinitionArea*>(image.blocks[0])->password_words;
}

std::vector<FieldChange> diff_leaves(const Leaves& old_leaves, const Leaves& new_leaves) {
    std::vector<FieldChange> changes;
    auto o = old_leaves.begin();
    auto n = new_leaves.begin();
    const std::string none = "(default)";
    // A merge of two sorted maps: the smaller path exists on one side only and is at its default
    // on the other. This works only because less is the order the maps themselves use. The end
    // tests come before each comparison, so an end iterator is never read.
    while (o != old_leaves.end() || n != new_leaves.end()) {
        const NaturalLess less;
        if (n == new_leaves.end() || (o != old_leaves.end() && less(o->first, n->first))) {
            changes.push_back({o->first, o->second, none});
            ++o;
        } else if (o == old_leaves.end() || less(n->first, o->first)) {
            changes.push_back({n->first, none, n->second});
            ++n;
        } else {
            if (o->second != n->second) changes.push_back({o->first, o->second, n->second});
            ++o, ++n;
        }
    }
    return changes;
}

// All blocks seen as one stretch of bytes, so an index into it is also the offset in the file.
std::span<const uint8_t> bytes_of(const data::DataImage& image) {
    return {&image.blocks[0][0], data::DATA_FILE_SIZE};
}

// Runs of differing bytes, those closer than MERGE_GAP taken as one; the
// password words are left out (they are told apart, and never shown).
struct Run {
    size_t begin, end;
};
constexpr size_t MERGE_GAP = 8;
constexpr size_t SHOWN_RAW_BYTES = 32;
constexpr size_t WORDS_BEGIN = offsetof(data::DefinitionArea, password_words);
constexpr size_t WORDS_END = WORDS_BEGIN + sizeof(data::PasswordWords);

// Both spans must have the same length. Equal bytes inside a merged run are harmless, as copying
// them changes nothing.
std::vector<Run> differing_runs(std::span<const uint8_t> a, std::span<const uint8_t> b) {
    std::vector<Run> runs;
    for (size_t i = 0; i < a.size(); ++i) {
        if (a[i] == b[i] || (i >= WORDS_BEGIN && i < WORDS_END)) continue;
        // With differing bytes at 10 and 18 the run ends at 11, and 18 - 11 = 7 joins them into 10
        // to 19. A byte at 19 instead would give 8 and start a new run.
        if (!runs.empty() && i - runs.back().end < MERGE_GAP)
            runs.back().end = i + 1;
        else
            runs.push_back({i, i + 1});
    }
    return runs;
}

std::string hex_of(std::span<const uint8_t> bytes) {
    return "\"" + to_hex(bytes.first(std::min(bytes.size(), SHOWN_RAW_BYTES))) +
           (bytes.size() > SHOWN_RAW_BYTES ? "...\"" : "\"");
}

FieldChange raw_change(std::span<const uint8_t> old_bytes, std::span<const uint8_t> new_bytes,
                       const Run& run) {
    const size_t n = run.end - run.begin;
    return {"raw[" + std::to_string(run.begin) + "] (" + std::to_string(n) +
                (n == 1 ? " byte" : " bytes") + " no field shows)",
            hex_of(old_bytes.subspan(run.begin, n)), hex_of(new_bytes.subspan(run.begin, n))};
}

// The runs no field shows: the runs are copied into the old image and the
// fields compared again; runs that change none are told byte for byte. Each
// run is tried alone, or, past RUNS_TRIED runs (files that differ all over),
// neighbouring runs together.
constexpr size_t RUNS_TRIED = 256;

void add_unseen_runs(const data::DataImage& a, const data::DataImage& b, const Leaves& old_leaves,
                     std::vector<FieldChange>& changes) {
    const auto old_bytes = bytes_of(a), new_bytes = bytes_of(b);
    const std::vector<Run> runs = differing_runs(old_bytes, new_bytes);
    // Rounded up, so there are at most 256 tries, each of which exports a whole image: 256 runs go
    // one at a time, 257 in pairs, 1000 in fours. Without runs this is 0, but then the loop does
    // not start.
    const size_t per_try = (runs.size() + RUNS_TRIED - 1) / RUNS_TRIED;
    auto patched = std::make_unique<data::DataImage>();
    for (size_t first = 0; first < runs.size(); first += per_try) {
        const size_t last = std::min(runs.size(), first + per_try);
        *patched = a;
        for (size_t r = first; r < last; ++r)
            std::memcpy(&patched->blocks[0][0] + runs[r].begin, new_bytes.data() + runs[r].begin,
                        runs[r].end - runs[r].begin);
        // Some field shows these bytes, so the comparison of the fields has already reported them.
        if (!diff_leaves(old_leaves, leaves_of(*patched)).empty()) continue;
        for (size_t r = first; r < last; ++r)
            changes.push_back(raw_change(old_bytes, new_bytes, runs[r]));
    }
}

} // namespace

std::vector<FieldChange> diff_games(const data::DataImage& a, const data::DataImage& b) {
    const Leaves old_leaves = leaves_of(a);
    std::vector<FieldChange> changes = diff_leaves(old_leaves, leaves_of(b));
    add_unseen_runs(a, b, old_leaves, changes);
    // Never shown in the clear: only whether it changed.
    const auto& wa = words_of(a);
    const auto& wb = words_of(b);
    if (std::memcmp(&wa, &wb, sizeof wa) != 0) {
        // The stored words can differ while the password they unmix to is the same, so the two
        // cases are told apart.
        const bool same = data::unmix_password(wa) == data::unmix_password(wb);
        changes.push_back({"game.edit_password", same ? "(the same, mixed anew)" : "(one password)",
                           same ? "(the same, mixed anew)" : "(another password)"});
    }
    return changes;
}

} // namespace tool
