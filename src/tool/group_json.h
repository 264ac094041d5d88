// A group of byte fields (byte_fields.h) as JSON and back. Only what differs
// from the defaults is written: a field equal to its default is left out,
// an array loses its trailing defaults, an entry with nothing left is left
// out. Importing starts from the defaults, so what was left out stays so.
#pragma once

#include <functional>
#include <span>
#include <string>

#include "tool/byte_fields.h"
#include "tool/json_values.h"

namespace tool {

// Null when every field of every entry is at its default.
Json export_group(const Group& group, std::span<const uint8_t> image,
                  std::span<const uint8_t> defaults);

// A member of a single group's object that is not one of its fields; returns
// false when it does not know the member either (an unknown member).
using ExtraMember =
    std::function<bool(const std::string& key, const Json& value, const std::string& path)>;

void import_group(const Group& group, const Json& value, const std::string& path,
                  std::span<uint8_t> image, Warnings& warnings, const ExtraMember& extra = {});

// The JSON key members of entry i (column and row, number, ...).
void put_entry_key(const Group& group, int entry, Json& out);

} // namespace tool
