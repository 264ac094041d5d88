/*
 * Names the per-user sample folder and copies the sample game into the working folder, which the
 * caller must have entered already.
 */
#include "platform/files/sample_game.h"

#include <cstdio>

#include "platform/files/dos_files.h"
#include "platform/os/folders.h"
#include "platform/os/paths.h"

namespace platform {

std::string sample_folder() {
    const std::string games = os::data_folder();
    if (games.empty()) return {};
    return os::utf8_of(os::path_of(games) / "sample");
}

bool place_sample_game() {
    if (file_exists("glimmore.dat")) return true;
    const std::string from = sample_game_file();
    if (from.empty()) {
        std::fprintf(stderr, "glimmore: the sample game is not installed beside the program\n");
        return false;
    }
    // The copy is renamed into place only when complete, so a failed one leaves no partial file
    // for the existence check above to accept next time.
    if (!copy_file(from.c_str(), "glimmore.dat")) {
        std::fprintf(stderr, "glimmore: cannot copy the sample game from %s\n", from.c_str());
        return false;
    }
    return true;
}

} // namespace platform
