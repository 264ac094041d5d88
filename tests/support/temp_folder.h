// The one place tests get a temporary folder: a new, private folder under
// the system's temporary folder (TMPDIR, which ctest points into the build
// tree), never a fixed path, so a test run leaves nothing in the machine's
// shared temporary folder. Made through the program's own system seam.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

#include "platform/os/folders.h"
#include "platform/os/paths.h"

namespace test_support {

// A new empty folder named `prefix` and a unique ending; the caller removes it.
inline std::filesystem::path make_temp_folder(const std::string& prefix) {
    const std::string name = platform::os::make_temporary_folder(prefix + "-");
    if (name.empty()) throw std::runtime_error("no temporary folder for " + prefix);
    return platform::os::path_of(name);
}

} // namespace test_support
