#include <filesystem>
#include <system_error>

#include "platform/files/sample_game.h"

namespace platform {

namespace fs = std::filesystem;

std::string sample_game_file() {
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec) return {};
    const fs::path dir = exe.parent_path();
    for (const fs::path& p : {dir / "games" / "sample" / "glimmore.dat",
                              dir.parent_path() / "share" / "glimmore" / "sample" / "glimmore.dat"})
        if (fs::is_regular_file(p, ec)) return p.string();
    return {};
}

} // namespace platform
