// Fields of a fixed byte layout described as data, so that one table drives
// the JSON export, the import with its checks, and the diff. A field names
// bytes of a flat image (the data file or a save game) by offset; a group of
// fields repeats them for each entry of a table (item, enemy kind, place).
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace tool {

enum class FieldType { i8, u8, i16, u16, i32, text };

struct Field {
    const char* name;
    FieldType type;
    size_t offset;                // of entry 0, element 0 (for place records: in the record)
    size_t stride = 0;            // bytes from one entry to the next
    int count = 1;                // > 1: a JSON array of this many elements
    size_t step = 0;              // bytes from one array element to the next
    int64_t bias = 0;             // JSON value = stored value + bias
    int64_t lo = 0;               // the range the editor allows, in JSON units
    int64_t hi = -1;              // hi < lo: no editor range (any value that fits)
    size_t size = 0;              // text: the bytes of the field
    size_t max = 0;               // text: the longest the editor allows
    bool in_place_record = false; // offset is inside the entry's place record
};

// How the entries of a group are named in JSON.
enum class KeyStyle {
    single,         // one entry: a JSON object, not an array
    number,         // {"<key>": n, ...}, n from 0
    cell,           // {"column": c, "row": r, ...}, both from 1
    centre_subject, // {"centre": "A", "subject": j, ...}
};

struct Group {
    const char* name;
    KeyStyle key;
    int count;
    const char* key_name; // for KeyStyle::number
    std::vector<Field> fields;
};

// Byte offset in the image of element j of field f for entry i.
size_t field_offset(const Field& f, int entry, int element);

int64_t read_stored(std::span<const uint8_t> image, FieldType type, size_t at);
void write_stored(std::span<uint8_t> image, FieldType type, size_t at, int64_t value);
// The stored value range of a numeric type.
int64_t type_min(FieldType type);
int64_t type_max(FieldType type);
// Bytes of one element.
size_t element_size(const Field& f);

} // namespace tool
