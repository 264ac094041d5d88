// Base64 text of bytes: the standard alphabet with padding (for a page's
// inline data) and the URL-safe one without (for a link's fragment).
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace tool {

std::string base64(std::span<const uint8_t> bytes);
std::string base64url(std::span<const uint8_t> bytes);

} // namespace tool
