// The fields in which two data files differ, by name, with old and new
// value, from their JSON exports; bytes that no field shows as raw[OFFSET].
#pragma once

#include <string>
#include <vector>

#include "data/data_image.h"

namespace tool {

struct FieldChange {
    std::string path;                 // e.g. places[3,5].talk[1]
    std::string old_value, new_value; // as JSON; "(default)" where the field is at its default
};

std::vector<FieldChange> diff_games(const data::DataImage& a, const data::DataImage& b);

} // namespace tool
