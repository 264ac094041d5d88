/*
 * Turns a group of byte fields into JSON and reads such JSON back into a byte image. Export walks
 * entries, fields and elements, dropping what equals the defaults. Import works out which entry an
 * object stands for, then takes its members one by one and checks shape and range before each
 * write. put_entry_key and read_entry_key are inverses and have to change together. Import writes
 * while it walks, so the image must hold the defaults beforehand and may be partly changed when an
 * ImportError comes out.
 */
#include "tool/group_json.h"

#include <algorithm>
#include <map>

#include "data/counts.h"

namespace tool {

namespace {

// Compares stored bytes, not decoded values, so a text that differs only after its terminator
// still counts as changed. Both spans must cover the element's full size at its offset.
bool element_is_default(const Field& f, int entry, int element, std::span<const uint8_t> image,
                        std::span<const uint8_t> defaults) {
    const size_t at = field_offset(f, entry, element), n = element_size(f);
    return std::equal(image.begin() + at, image.begin() + at + n, defaults.begin() + at);
}

Json export_element(const Field& f, int entry, int element, std::span<const uint8_t> image,
                    std::span<const uint8_t> defaults) {
    const size_t at = field_offset(f, entry, element);
    if (f.type == FieldType::text)
        return export_text(image.subspan(at, f.size), defaults.subspan(at, f.size));
    // The JSON shows the stored number plus the bias: with a bias of 1, a stored 0 is exported as
    // 1. import_element subtracts the bias again.
    return read_stored(image, f.type, at) + f.bias;
}

Json export_entry(const Group& group, int entry, std::span<const uint8_t> image,
                  std::span<const uint8_t> defaults) {
    Json out = Json::object();
    for (const Field& f : group.fields) {
        // Counts down from the end until an element differs from its default. With defaults all
        // zero, 7, 0, 9, 0, 0 gives used = 3 and the list [7, 0, 9]; the zero in the middle stays
        // because position in the list is the element's index.
        int used = f.count;
        while (used > 0 && element_is_default(f, entry, used - 1, image, defaults)) --used;
        if (used == 0) continue;
        // A field with one element is a bare value, not a list of one; import_field makes the same
        // distinction.
        if (f.count == 1) {
            out[f.name] = export_element(f, entry, 0, image, defaults);
        } else {
            Json list = Json::array();
            for (int j = 0; j < used; ++j)
                list.push_back(export_element(f, entry, j, image, defaults));
            out[f.name] = std::move(list);
        }
    }
    return out;
}

void import_element(const Field& f, int entry, int element, const Json& value,
                    const std::string& path, std::span<uint8_t> image, Warnings& warnings) {
    const size_t at = field_offset(f, entry, element);
    if (f.type == FieldType::text) {
        import_text(value, path, image.subspan(at, f.size), f.max, warnings);
        return;
    }
    // The limits are those of the stored type moved by the bias, so that v - bias fits when it is
    // written. For a type of 0..255 and a bias of 1, JSON may hold 1..256, and 256 is stored as
    // 255.
    const int64_t v =
        require_integer(value, path, type_min(f.type) + f.bias, type_max(f.type) + f.bias);
    // Has to be read before the write below: it is the value the image held so far, in the same
    // biased form as v.
    const int64_t before = read_stored(image, f.type, at) + f.bias;
    // A range with hi below lo means there is no editor limit to check. A value outside the range
    // gives no warning when the image already holds it, so restating an unusual default stays
    // quiet.
    if (f.hi >= f.lo && (v < f.lo || v > f.hi) && v != before)
        warnings.push_back({path, std::to_string(v) + " is outside what the editor allows (" +
                                      std::to_string(f.lo) + ".." + std::to_string(f.hi) +
                                      "); written as it is"});
    write_stored(image, f.type, at, v - f.bias);
}

void import_field(const Field& f, int entry, const Json& value, const std::string& path,
                  std::span<uint8_t> image, Warnings& warnings) {
    if (f.count == 1) {
        import_element(f, entry, 0, value, path, image, warnings);
        return;
    }
    // A shorter list is accepted: the elements past its end keep the bytes already in the image,
    // which is how the defaults trimmed by export_entry come back.
    require_array(value, path, static_cast<size_t>(f.count));
    for (size_t j = 0; j < value.size(); ++j)
        import_element(f, entry, static_cast<int>(j), value[j], element_path(path, j), image,
                       warnings);
}

const Field* find_field(const Group& group, const std::string& name) {
    for (const Field& f : group.fields)
        if (name == f.name) return &f;
    return nullptr;
}

// Tells the members that name the entry from those that hold data. import_entry skips them because
// read_entry_key has already used them, so a field with the same name as a key member would not be
// read.
bool is_key_member(const Group& group, const std::string& key) {
    switch (group.key) {
    case KeyStyle::single:
        return false;
    case KeyStyle::number:
        return key == group.key_name;
    case KeyStyle::cell:
        return key == "column" || key == "row";
    case KeyStyle::centre_subject:
        return key == "centre" || key == "subject";
    }
    return false;
}

const Json& key_member(const Json& object, const std::string& path, const char* name) {
    // The check must come first: operator[] on a const JSON object is undefined for a missing key.
    if (!object.contains(name))
        throw ImportError(path, std::string("needs the member \"") + name +
                                    "\" that says which entry it is");
    return object[name];
}

int read_entry_key(const Group& group, const Json& object, const std::string& path) {
    switch (group.key) {
    case KeyStyle::single:
        return 0;
    case KeyStyle::number:
        return static_cast<int>(require_integer(key_member(object, path, group.key_name),
                                                member_path(path, group.key_name), 0,
                                                group.count - 1));
    case KeyStyle::cell: {
        const auto c = require_integer(key_member(object, path, "column"),
                                       member_path(path, "column"), 1, data::MAP_SIZE);
        const auto r = require_integer(key_member(object, path, "row"), member_path(path, "row"), 1,
                                       data::MAP_SIZE);
        // Entries run along a row first. Column 3, row 2 gives 2 + MAP_SIZE, which put_entry_key
        // turns back into column 3 and row 2.
        return static_cast<int>((c - 1) + data::MAP_SIZE * (r - 1));
    }
    case KeyStyle::centre_subject: {
        const std::string& c =
            require_string(key_member(object, path, "centre"), member_path(path, "centre"));
        if (c != "A" && c != "B")
            throw ImportError(member_path(path, "centre"), "a training centre is \"A\" or \"B\"");
        const auto s =
            require_integer(key_member(object, path, "subject"), member_path(path, "subject"), 0,
                            data::TRAINING_SUBJECT_COUNT - 1);
        // The entries of centre A come first, then those of B: subject 2 of centre B is entry
        // TRAINING_SUBJECT_COUNT + 2.
        return (c == "A" ? 0 : 1) * data::TRAINING_SUBJECT_COUNT + static_cast<int>(s);
    }
    }
    return 0;
}

void import_entry(const Group& group, int entry, const Json& object, const std::string& path,
                  std::span<uint8_t> image, Warnings& warnings, const ExtraMember& extra) {
    for (const auto& [key, value] : object.items()) {
        const std::string at = member_path(path, key);
        if (is_key_member(group, key)) continue;
        // The group's own fields come first, and extra is asked only about names they do not
        // cover. It may be empty, hence the test before the call; a name nobody takes is an error,
        // so a misspelt member is not silently lost.
        if (const Field* f = find_field(group, key)) {
            import_field(*f, entry, value, at, image, warnings);
        } else if (!extra || !extra(key, value, at)) {
            throw ImportError(at, "unknown member \"" + key + "\"");
        }
    }
}

} // namespace

void put_entry_key(const Group& group, int entry, Json& out) {
    switch (group.key) {
    case KeyStyle::single:
        break;
    case KeyStyle::number:
        out[group.key_name] = entry;
        break;
    case KeyStyle::cell:
        // Columns and rows count from 1 in the JSON, while entry counts from 0.
        out["column"] = entry % data::MAP_SIZE + 1;
        out["row"] = entry / data::MAP_SIZE + 1;
        break;
    case KeyStyle::centre_subject:
        out["centre"] = entry / data::TRAINING_SUBJECT_COUNT == 0 ? "A" : "B";
        out["subject"] = entry % data::TRAINING_SUBJECT_COUNT;
        break;
    }
}

Json export_group(const Group& group, std::span<const uint8_t> image,
                  std::span<const uint8_t> defaults) {
    if (group.key == KeyStyle::single) {
        Json out = export_entry(group, 0, image, defaults);
        return out.empty() ? Json() : out;
    }
    Json list = Json::array();
    for (int i = 0; i < group.count; ++i) {
        Json fields = export_entry(group, i, image, defaults);
        // Tested before the key members are added, since with them no entry would look empty.
        if (fields.empty()) continue;
        Json entry = Json::object();
        put_entry_key(group, i, entry);
        for (auto& [k, v] : fields.items()) entry[k] = std::move(v);
        list.push_back(std::move(entry));
    }
    return list.empty() ? Json() : list;
}

void import_group(const Group& group, const Json& value, const std::string& path,
                  std::span<uint8_t> image, Warnings& warnings, const ExtraMember& extra) {
    if (group.key == KeyStyle::single) {
        require_object(value, path);
        import_entry(group, 0, value, path, image, warnings, extra);
        return;
    }
    // No limit on the length is needed here: the keys are range-checked and an entry cannot appear
    // twice.
    require_array(value, path, SIZE_MAX);
    std::map<int, size_t> seen; // entry -> index in the array
    for (size_t i = 0; i < value.size(); ++i) {
        const std::string at = element_path(path, i);
        require_object(value[i], at);
        const int entry = read_entry_key(group, value[i], at);
        // Without this check the second object would write over the fields of the first without a
        // word. The map keeps the first index so that the message can point to it.
        if (const auto [it, fresh] = seen.emplace(entry, i); !fresh)
            throw ImportError(at, "the same entry as " + element_path(path, it->second));
        import_entry(group, entry, value[i], at, image, warnings, extra);
    }
}

} // namespace tool
