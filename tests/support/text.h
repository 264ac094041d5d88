// Text in tests: the program keeps Johab bytes, tests write UTF-8.
#pragma once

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

} // namespace test_support
