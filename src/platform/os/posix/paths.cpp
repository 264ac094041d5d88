#include "platform/os/paths.h"

#include <unistd.h>

#include <system_error>

namespace platform::os {

namespace fs = std::filesystem;

// Here a path's bytes are the name's bytes: UTF-8 passes through as it is.
fs::path path_of(const std::string& utf8) {
    return fs::path(utf8);
}

std::string utf8_of(const fs::path& path) {
    return path.string();
}

std::string current_folder() {
    std::error_code ec;
    const fs::path p = fs::current_path(ec);
    return ec ? std::string() : p.string();
}

bool make_folders(const std::string& folder, std::string& error) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (!ec || fs::is_directory(folder)) return true;
    error = ec.message();
    return false;
}

bool change_folder(const std::string& folder) {
    return ::chdir(folder.c_str()) == 0;
}

} // namespace platform::os
