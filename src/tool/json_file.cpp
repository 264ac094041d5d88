#include "tool/json_file.h"

#include <cstdlib>
#include <iostream>
#include <set>
#include <vector>

#include "data/counts.h"
#include "tool/tool_files.h"

namespace tool {

namespace {

struct Position {
    int line, column;
};

Position position_of(const std::string& text, size_t byte) {
    Position p{1, 1};
    for (size_t i = 0; i < byte && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++p.line;
            p.column = 1;
        } else if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
            ++p.column; // count characters, not UTF-8 continuation bytes
        }
    }
    return p;
}

// The reason of a parser message, without its "[json.exception...] parse
// error at line L, column C: " prefix.
std::string reason_of(const std::string& what) {
    const auto colon = what.find(": ");
    return colon == std::string::npos ? what : what.substr(colon + 2);
}

// A library message without its "[json.exception.KIND.N] " tag.
std::string untagged(const std::string& what) {
    const auto end = what.rfind("] ", what.find(' '));
    return what.rfind("[json.exception.", 0) == 0 && end != std::string::npos ? what.substr(end + 2)
                                                                              : what;
}

// Where the parser is, as a JSON path, for members given twice.
struct PathTracker {
    struct Frame {
        bool array;
        size_t index; // next element of an array
        std::string key;
        // Names seen so far in this object. The set goes away with its frame, so sibling objects
        // may use the same names.
        std::set<std::string> keys;
    };
    std::vector<Frame> frames;

    std::string path() const {
        std::string p;
        for (const Frame& f : frames) {
            if (f.array) {
                if (f.index > 0) p = element_path(p, f.index - 1);
            } else if (!f.key.empty()) {
                p = member_path(p, f.key);
            }
        }
        return p;
    }
    // The value being read now: the member whose key came last, or the
    // array's next element.
    std::string current() const {
        if (frames.empty()) return "";
        std::string p;
        for (size_t i = 0; i + 1 < frames.size(); ++i) {
            const Frame& f = frames[i];
            if (f.array && f.index > 0) p = element_path(p, f.index - 1);
            if (!f.array && !f.key.empty()) p = member_path(p, f.key);
        }
        const Frame& last = frames.back();
        if (last.array) return element_path(p, last.index);
        return last.key.empty() ? p : member_path(p, last.key);
    }
    void value_starts() {
        if (!frames.empty() && frames.back().array) ++frames.back().index;
    }
};

} // namespace

Json parse_json(const std::string& text) {
    PathTracker tracker;
    const Json::parser_callback_t callback = [&](int, Json::parse_event_t event, Json& parsed) {
        using E = Json::parse_event_t;
        switch (event) {
        case E::object_start:
        case E::array_start:
            tracker.value_starts();
            tracker.frames.push_back({event == E::array_start, 0, {}, {}});
            break;
        case E::object_end:
        case E::array_end:
            if (!tracker.frames.empty()) tracker.frames.pop_back();
            break;
        case E::key: {
            auto& f = tracker.frames.back();
            f.key = parsed.get<std::string>();
            if (!f.keys.insert(f.key).second)
                throw ImportError(tracker.path(), "is given twice in its object");
            break;
        }
        case E::value:
            // A value that ends an object or array member; in an array it
            // is the next element unless it closes a nested container.
            if (!tracker.frames.empty() && tracker.frames.back().array)
                ++tracker.frames.back().index;
            break;
        }
        return true;
    };
    try {
        return Json::parse(text, callback, true, false);
    } catch (const Json::parse_error& e) {
        const Position p = position_of(text, e.byte > 0 ? e.byte - 1 : 0);
        throw ImportError("", reason_of(e.what()), p.line, p.column);
    } catch (const Json::out_of_range& e) {
        // A number past the range of a double ("1e400"): the library says so
        // after the value's key, before the value is handed over.
        throw ImportError(tracker.current(),
                          "is a number too large to read (" + untagged(e.what()) + ")");
    } catch (const Json::exception& e) {
        throw ImportError(tracker.current(), untagged(e.what()));
    }
}

namespace {

std::string located(const std::string& path, const std::string& place) {
    return place.empty() ? path : path + " at " + place;
}

// The place a path into places[N] is about, named as check names it:
// "(3,5) 샘터", or "(3,5)" without a name; empty for other paths and for an
// entry whose column and row are not on the map.
std::string place_of_path(const Json& doc, const std::string& path) {
    if (path.rfind("places[", 0) != 0 || !doc.is_object() || !doc.contains("places")) return "";
    const Json& places = doc["places"];
    const size_t n = std::strtoul(path.c_str() + 7, nullptr, 10);
    if (!places.is_array() || n >= places.size() || !places[n].is_object()) return "";
    const Json& entry = places[n];
    auto coordinate = [&](const char* key) -> int {
        if (!entry.contains(key) || !entry[key].is_number_integer()) return 0;
        const auto v = entry[key].get<int64_t>();
        return v >= 1 && v <= data::MAP_SIZE ? static_cast<int>(v) : 0;
    };
    const int column = coordinate("column"), row = coordinate("row");
    if (column == 0 || row == 0) return "";
    std::string label = "(" + std::to_string(column) + "," + std::to_string(row) + ")";
    if (entry.contains("name") && entry["name"].is_string() &&
        !entry["name"].get_ref<const std::string&>().empty())
        label += " " + entry["name"].get<std::string>();
    return label;
}

} // namespace

void print_error(const std::string& file, const ImportError& e) {
    std::cerr << file;
    if (e.line > 0) std::cerr << ":" << e.line << ":" << e.column;
    std::cerr << ": error: ";
    if (!e.path.empty()) std::cerr << located(e.path, e.place) << ": ";
    std::cerr << e.what() << "\n";
}

void print_warnings(const std::string& file, const Warnings& warnings) {
    constexpr size_t SHOWN = 20; // a garbage file has thousands
    for (size_t i = 0; i < warnings.size() && i < SHOWN; ++i)
        std::cerr << file << ": warning: " << located(warnings[i].path, warnings[i].place) << ": "
                  << warnings[i].message << "\n";
    if (warnings.size() > SHOWN)
        std::cerr << file << ": " << warnings.size() - SHOWN << " more warnings\n";
}

namespace {

constexpr size_t LINE_LIMIT = 100;

bool all_numbers(const Json& json) {
    for (const auto& v : json) {
        if (!v.is_number()) return false;
    }
    return true;
}

std::string scalar(const Json& v) {
    return v.dump(-1, ' ', false, Json::error_handler_t::strict);
}

// A value on one line: [1, 2], {"a": [1, 2]}; false as soon as it grows
// past budget bytes, so that a large document is not written out whole for
// each of its levels.
bool inline_form(const Json& json, size_t budget, std::string& s) {
    if (!json.is_structured()) {
        s += scalar(json);
        return s.size() <= budget;
    }
    s += json.is_array() ? "[" : "{";
    bool first = true;
    for (const auto& [key, v] : json.items()) {
        if (!first) s += ", ";
        first = false;
        if (json.is_object()) s += scalar(Json(key)) + ": ";
        if (s.size() > budget || !inline_form(v, budget, s)) return false;
    }
    s += json.is_array() ? "]" : "}";
    return s.size() <= budget;
}

// indent is where the closing bracket goes, used the number of bytes already on the current line,
// including a member's name.
void write_value(std::string& out, const Json& json, size_t indent, size_t used) {
    if (!json.is_structured()) {
        out += scalar(json);
        return;
    }
    // Whatever fits on its line stays on it (counted in bytes: Hangul makes
    // such lines a little shorter on screen).
    if (std::string one; used < LINE_LIMIT && inline_form(json, LINE_LIMIT - used, one)) {
        out += one;
        return;
    }
    const std::string pad(indent + 2, ' ');
    if (json.is_array() && all_numbers(json)) {
        // Long lists of numbers fill their lines.
        out += "[\n" + pad;
        size_t at = pad.size();
        for (size_t i = 0; i < json.size(); ++i) {
            const std::string v = scalar(json[i]) + (i + 1 < json.size() ? "," : "");
            // The first number on a line is placed without a check, so the loop moves on even when
            // the indent leaves no room. With an indent of 0 and three-digit numbers, the first
            // ends at 6 and each further one adds 5: the 19th ends at 96, and the 20th would reach
            // 101 and starts a new line.
            if (at > pad.size() && at + 1 + v.size() > LINE_LIMIT) {
                out += "\n" + pad;
                at = pad.size();
            } else if (at > pad.size()) {
                out += " ";
                ++at;
            }
            out += v;
            at += v.size();
        }
        out += "\n" + std::string(indent, ' ') + "]";
        return;
    }
    out += json.is_array() ? "[\n" : "{\n";
    size_t n = 0;
    for (const auto& [key, v] : json.items()) {
        out += pad;
        size_t at = pad.size();
        if (json.is_object()) {
            const std::string k = scalar(Json(key)) + ": ";
            out += k;
            at += k.size();
        }
        write_value(out, v, indent + 2, at);
        out += ++n < json.size() ? ",\n" : "\n";
    }
    out += std::string(indent, ' ') + (json.is_array() ? "]" : "}");
}

} // namespace

std::string dump_json(const Json& json) {
    std::string out;
    write_value(out, json, 0, 0);
    return out + "\n";
}

void import_json_text(const std::string& text, const JsonImport& import, Warnings& warnings) {
    const Json json = parse_json(text);
    const size_t before = warnings.size();
    auto name_places = [&] {
        for (size_t i = before; i < warnings.size(); ++i)
            warnings[i].place = place_of_path(json, warnings[i].path);
    };
    try {
        try {
            import(json, warnings);
        } catch (const Json::exception& e) {
            // The import checks each value before it reads it; should the
            // library still refuse one, that is a mistake in the file too.
            throw ImportError("", untagged(e.what()));
        }
    } catch (ImportError& e) {
        e.place = place_of_path(json, e.path);
        name_places();
        throw;
    }
    name_places();
}

bool import_json_file(const std::string& path, const JsonImport& import) {
    const FileBytes file = read_file(path);
    if (!file.error.empty()) {
        std::cerr << "glimmore-tool: " << file.error << "\n";
        return false;
    }
    Warnings warnings;
    try {
        import_json_text(std::string(file.bytes.begin(), file.bytes.end()), import, warnings);
    } catch (const ImportError& e) {
        print_warnings(path, warnings);
        print_error(path, e);
        std::cerr << "glimmore-tool: nothing written\n";
        return false;
    }
    print_warnings(path, warnings);
    return true;
}

} // namespace tool
