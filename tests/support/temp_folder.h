// The one place tests get a temporary folder: a new, private folder under
// the system's temporary folder (TMPDIR, which ctest points into the build
// tree), never a fixed path, so a test run leaves nothing in the machine's
// shared temporary folder.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>

namespace test_support {

// A new empty folder named `prefix` and a unique ending; the caller removes it.
inline std::filesystem::path make_temp_folder(const std::string& prefix) {
    std::string name = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
    if (!::mkdtemp(name.data())) throw std::runtime_error("no temporary folder: " + name);
    return name;
}

} // namespace test_support
