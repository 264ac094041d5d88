// The folder a run works in: --dir, or the sample game's per-user folder
// with the sample game placed there.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "platform/files/sample_game.h"
#include "platform/host/host.h"
#include "platform/host/host_internal.h"
#include "platform/os/paths.h"

namespace platform::detail {

namespace {

// --dir names the folder to work in; a missing one is made.
bool enter_folder(const std::string& dir) {
    std::string error;
    if (!os::make_folders(dir, error)) {
        std::fprintf(stderr, "glimmore: cannot make folder %s: %s\n", dir.c_str(), error.c_str());
        return false;
    }
    if (!os::change_folder(dir)) {
        std::fprintf(stderr, "glimmore: cannot enter folder %s: %s\n", dir.c_str(),
                     std::strerror(errno));
        return false;
    }
    return true;
}

} // namespace

// Files named on the command line are the user's, taken from the folder
// the program was started in, also when --dir moves the work elsewhere.
void anchor_to_start_folder(HostOptions& o) {
    const std::string here = os::current_folder();
    if (here.empty()) return;
    const std::filesystem::path start = os::path_of(here);
    for (std::string* f : {&o.keys_file, &o.screenshot_file, &o.transcript_file, &o.sound_log_file})
        if (!f->empty() && *f != "-" && os::path_of(*f).is_relative())
            *f = os::utf8_of(start / os::path_of(*f));
}

bool enter_run_folder(const HostOptions& options, std::string& note) {
    std::string folder = options.dir;
    if (options.sample && folder.empty()) {
        folder = sample_folder();
        if (folder.empty()) {
            std::fprintf(stderr, "glimmore: no per-user folder for the sample game (HOME is not "
                                 "an absolute path); give --dir DIR\n");
            return false;
        }
    }
    if (!folder.empty() && !enter_folder(folder)) return false;
    if (options.sample) {
        if (!place_sample_game()) return false;
        const std::string here = os::current_folder();
        std::printf("glimmore: game folder %s\n", here.c_str());
        std::fflush(stdout);
        note = "게임 폴더: " + here;
    }
    return true;
}

} // namespace platform::detail
