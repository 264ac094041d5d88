/*
 * Looks for the sample game from the program's own folder, in the build layout before the
 * installed one.
 */
#include <filesystem>
#include <system_error>

#include "platform/files/sample_game.h"
#include "platform/os/folders.h"
#include "platform/os/paths.h"

namespace platform {

namespace fs = std::filesystem;

std::string sample_game_file() {
    const std::string program = os::program_folder();
    if (program.empty()) return {};
    const fs::path dir = os::path_of(program);
    std::error_code ec;
    // With ec a failed lookup gives false instead of throwing, so the next candidate is tried.
    for (const fs::path& p : {dir / "games" / "sample" / "glimmore.dat",
                              dir.parent_path() / "share" / "glimmore" / "sample" / "glimmore.dat"})
        if (fs::is_regular_file(p, ec)) return os::utf8_of(p);
    return {};
}

} // namespace platform
