// What an import reports: an error stops it (nothing is written), a warning
// is printed and the value is written as given. Both name the JSON path of
// the value they are about, e.g. places[3].talk[1], and for a path into
// places the place too: "places[3].talk[1] at (3,5) 샘터".
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace tool {

struct ImportError : std::runtime_error {
    std::string path;
    std::string place; // "(3,5) 샘터" for a path into places, as check names it
    int line = 0;      // 1-based, 0 when not known
    int column = 0;
    ImportError(std::string at, const std::string& reason, int l = 0, int c = 0)
        : std::runtime_error(reason), path(std::move(at)), line(l), column(c) {}
};

struct Warning {
    std::string path;
    std::string message;
    std::string place = {}; // as in ImportError
};
using Warnings = std::vector<Warning>;

// "a.b" / "a[3]" path building.
inline std::string member_path(const std::string& parent, const std::string& name) {
    return parent.empty() ? name : parent + "." + name;
}
inline std::string element_path(const std::string& parent, size_t index) {
    return parent + "[" + std::to_string(index) + "]";
}

} // namespace tool
