#include "platform/os/paths.h"

#include <windows.h>

#include <system_error>

#include "platform/os/windows/wide.h"

namespace platform::os {

namespace fs = std::filesystem;

// A path made from a narrow string would read its bytes in the legacy code
// page: the names go through char8_t instead, which the library takes as UTF-8.
fs::path path_of(const std::string& utf8) {
    return fs::path(std::u8string(utf8.begin(), utf8.end()));
}

std::string utf8_of(const fs::path& path) {
    const std::u8string s = path.u8string();
    return std::string(s.begin(), s.end());
}

std::string current_folder() {
    std::error_code ec;
    const fs::path p = fs::current_path(ec);
    return ec ? std::string() : utf8_of(p);
}

bool make_folders(const std::string& folder, std::string& error) {
    std::error_code ec;
    const fs::path p = path_of(folder);
    fs::create_directories(p, ec);
    if (!ec || fs::is_directory(p)) return true;
    error = ec.message();
    return false;
}

bool change_folder(const std::string& folder) {
    return SetCurrentDirectoryW(windows::wide(folder).c_str()) || windows::fail_with_last_error();
}

} // namespace platform::os
