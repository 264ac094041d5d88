// The data file's definitions and place records as groups of named fields:
// the one table behind the game JSON's export, import and diff.
#pragma once

#include <vector>

#include "tool/byte_fields.h"

namespace tool {

// In the order the JSON lists them.
const std::vector<Group>& game_groups();
const Group& game_group(const char* name);

} // namespace tool
