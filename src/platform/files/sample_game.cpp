#include "platform/files/sample_game.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/files/dos_files.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

// An environment value is used only when it is an absolute path, as the
// base-directory rules of the desktop ask; anything else is ignored.
fs::path absolute_env(const char* name) {
    const char* v = std::getenv(name);
    if (!v || !*v) return {};
    fs::path p(v);
    return p.is_absolute() ? p : fs::path();
}

} // namespace

std::string sample_folder() {
    fs::path base = absolute_env("XDG_DATA_HOME");
    if (base.empty()) {
        const fs::path home = absolute_env("HOME");
        if (home.empty()) return {};
        base = home / ".local" / "share";
    }
    return (base / "glimmore" / "sample").string();
}

bool place_sample_game() {
    if (file_exists("glimmore.dat")) return true;
    const std::string from = sample_game_file();
    if (from.empty()) {
        std::fprintf(stderr, "glimmore: the sample game is not installed beside the program\n");
        return false;
    }
    if (!copy_file(from.c_str(), "glimmore.dat")) {
        std::fprintf(stderr, "glimmore: cannot copy the sample game from %s\n", from.c_str());
        return false;
    }
    return true;
}

} // namespace platform
