// The last resort of a faithful export: the byte runs in which a file
// differs from what its named fields rebuild, as [{"offset", "bytes"}].
#pragma once

#include <span>
#include <string>

#include "tool/json_values.h"

namespace tool {

// Null when the two are equal.
Json export_patches(std::span<const uint8_t> actual, std::span<const uint8_t> rebuilt);
void import_patches(const Json& value, const std::string& path, std::span<uint8_t> image);

} // namespace tool
