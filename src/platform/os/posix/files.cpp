#include "platform/os/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <fnmatch.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>

namespace platform::os {

namespace {

#ifdef __EMSCRIPTEN__
// The web build's runtime starts with a umask that masks every permission,
// so every file written would have none; the usual one is set before any is.
const bool g_umask_set = [] {
    ::umask(022);
    return true;
}();
#endif

// The permissions a new file gets: those of the file it replaces, else the
// usual ones less the umask.
mode_t mode_for(const std::string& target) {
    struct stat st {};
    if (::stat(target.c_str(), &st) == 0) return st.st_mode & 07777;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

int as_fd(FileHandle file) {
    return static_cast<int>(file);
}

} // namespace

std::FILE* open_file(const std::string& path, const char* mode) {
    return std::fopen(path.c_str(), mode);
}

PlainFile open_plain_file(const std::string& path, const char* mode) {
    PlainFile out;
    // Non-blocking, so a FIFO in the file's place does not hold the open
    // until some other program writes to it; blocking again once it is
    // known to be a plain file.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        out.failure = OpenFailure::cannot_open;
        out.error = errno;
        return out;
    }
    struct stat st {};
    const int flags = ::fcntl(fd, F_GETFL);
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || flags < 0 ||
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        ::close(fd);
        out.failure = OpenFailure::not_plain;
        return out;
    }
    out.file = ::fdopen(fd, mode);
    if (!out.file) {
        out.failure = OpenFailure::cannot_open;
        out.error = errno;
        ::close(fd);
    }
    return out;
}

int64_t file_size(std::FILE* file) {
    struct stat st {};
    if (::fstat(::fileno(file), &st) != 0) return -1;
    return static_cast<int64_t>(st.st_size);
}

bool path_exists(const std::string& path) {
    return ::access(path.c_str(), F_OK) == 0;
}

bool is_plain_file(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::vector<std::string> folder_names(const std::string& folder) {
    std::vector<std::string> names;
    DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
    if (!dir) return names;
    while (const dirent* e = ::readdir(dir)) {
        const std::string n = e->d_name;
        if (n != "." && n != "..") names.push_back(n);
    }
    ::closedir(dir);
    return names;
}

bool wildcard_match(const char* pattern, const char* name) {
    std::string literal;
    for (const char* p = pattern; *p; ++p) {
        if (*p == '[' || *p == '\\') literal += '\\';
        literal += *p;
    }
    return ::fnmatch(literal.c_str(), name, FNM_CASEFOLD) == 0;
}

FileHandle create_file_beside(const std::string& target, std::string& temp_path) {
    // mkstemp makes the name and opens it exclusively in one step.
    temp_path = target + ".XXXXXX";
    const int fd = ::mkstemp(temp_path.data());
    if (fd < 0) return NO_FILE;
    if (::fchmod(fd, mode_for(target)) != 0) {
        const int error = errno;
        ::close(fd);
        ::unlink(temp_path.c_str());
        errno = error;
        return NO_FILE;
    }
    return fd;
}

int64_t write_some(FileHandle file, const void* data, size_t size) {
    for (;;) {
        const ssize_t n = ::write(as_fd(file), data, size);
        if (n >= 0 || errno != EINTR) return n;
    }
}

bool flush(FileHandle file) {
    return ::fsync(as_fd(file)) == 0;
}

bool close(FileHandle file) {
    return ::close(as_fd(file)) == 0;
}

bool replace_file(const std::string& from, const std::string& to) {
    return std::rename(from.c_str(), to.c_str()) == 0;
}

bool remove_file(const std::string& path) {
    return ::unlink(path.c_str()) == 0;
}

std::string written_local_time(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return "";
    struct tm local {};
    if (!::localtime_r(&st.st_mtime, &local)) return "";
    char text[32];
    return std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &local) ? text : "";
}

int open_for_writing_error(const std::string& path) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0) return errno == ENOENT ? 0 : errno;
    ::close(fd);
    return 0;
}

int new_file_error(const std::string& folder) {
    const bool bare = folder.empty() || folder.back() == '/';
    std::string probe = folder + (bare ? "" : "/") + ".glimmore-probe-XXXXXX";
    const int fd = ::mkstemp(probe.data());
    if (fd < 0) return errno;
    ::close(fd);
    ::unlink(probe.c_str());
    return 0;
}

} // namespace platform::os
