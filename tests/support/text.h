// Text in tests: the program keeps Johab bytes, tests write UTF-8.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "common/johab.h"

namespace test_support {

inline std::string jo(std::string_view utf8) {
    return common::utf8_to_johab(utf8);
}
inline std::string utf8(std::string_view johab) {
    return common::johab_to_utf8(johab.data(), johab.size());
}

// How many times part stands in text (overlapping ones counted).
inline size_t count_of(std::string_view text, std::string_view part) {
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

} // namespace test_support
