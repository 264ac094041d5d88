// The private working folder of a fuzzing process: the files an input
// stands for are written here, and whatever the code under test writes
// stays here. Removed when the process ends.
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace fuzz_run {

// A private folder for the whole fuzzing process, entered once; in memory
// where the machine has that, as every save is flushed to its disk.
inline void enter_work_folder() {
    static bool entered = false;
    if (entered) return;
    entered = true;
    std::string path = std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : "/tmp";
    path += "/glimmore-fuzz-XXXXXX";
    if (!::mkdtemp(path.data()) || ::chdir(path.c_str()) != 0) std::abort();
    static std::string folder = path;
    std::atexit([] {
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    });
}

inline void clear_work_folder() {
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(".", ec))
        std::filesystem::remove_all(e.path(), ec);
}

inline void write_file(const char* name, std::string_view bytes) {
    std::ofstream(name, std::ios::binary).write(bytes.data(), static_cast<long>(bytes.size()));
}

} // namespace fuzz_run
