#include "platform/os/folders.h"

#include <stdlib.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "platform/os/environment.h"

namespace platform::os {

namespace fs = std::filesystem;

namespace {

// An environment value is used only when it is an absolute path, as the
// desktop's base-folder rules ask; anything else is ignored.
fs::path absolute_env(const char* name) {
    const std::optional<std::string> v = environment(name);
    if (!v || v->empty()) return {};
    fs::path p(*v);
    return p.is_absolute() ? p : fs::path();
}

// $XDG_..., else the default under the home folder; empty with neither.
std::string per_user_folder(const char* variable, const char* under_home) {
    fs::path base = absolute_env(variable);
    if (base.empty()) {
        const fs::path home = absolute_env("HOME");
        if (home.empty()) return {};
        base = home / under_home;
    }
    return (base / "glimmore").string();
}

} // namespace

std::string data_folder() {
    return per_user_folder("XDG_DATA_HOME", ".local/share");
}

std::string state_folder() {
    return per_user_folder("XDG_STATE_HOME", ".local/state");
}

std::string home_folder() {
    return absolute_env("HOME").string();
}

std::string program_folder() {
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : exe.parent_path().string();
}

std::string make_temporary_folder(const std::string& prefix) {
    std::error_code ec;
    const fs::path base = fs::temp_directory_path(ec); // TMPDIR, else /tmp
    if (ec) {
        errno = ec.value();
        return {};
    }
    std::string name = (base / (prefix + "XXXXXX")).string();
    return ::mkdtemp(name.data()) ? name : std::string();
}

} // namespace platform::os
