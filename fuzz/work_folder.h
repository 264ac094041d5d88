// The private working folder of a fuzzing process: the files an input
// stands for are written here, and whatever the code under test writes
// stays here. Removed when the process ends.
#pragma once

#include <fcntl.h>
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

// Everything in the folder goes but the file named `keep`, if any.
inline void clear_work_folder(const char* keep = nullptr) {
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(".", ec))
        if (!keep || e.path().filename() != keep) std::filesystem::remove_all(e.path(), ec);
}

inline void write_file(const char* name, std::string_view bytes) {
    std::ofstream(name, std::ios::binary).write(bytes.data(), static_cast<long>(bytes.size()));
}

// As write_file, but into the file that is there, if any: its pages are
// used again, where a new file would get fresh ones from the kernel each time.
inline void overwrite_file(const char* name, std::string_view bytes) {
    const int fd = ::open(name, O_WRONLY | O_CREAT, 0644);
    if (fd < 0) std::abort();
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::pwrite(fd, bytes.data() + done, bytes.size() - done, off_t(done));
        if (n <= 0) std::abort();
        done += size_t(n);
    }
    if (::ftruncate(fd, off_t(bytes.size())) != 0) std::abort();
    ::close(fd);
}

} // namespace fuzz_run
