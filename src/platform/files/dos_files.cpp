#include "platform/files/dos_files.h"
#include "platform/files/file_sync.h"

#include "platform/files/file_faults.h"

#include <dirent.h>
#include <fcntl.h>
#include <fnmatch.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

namespace platform {

namespace {

FileFaultHook g_fault_hook = nullptr;

// True when the test seam makes this call fail (errno then says how).
bool fails(FileCall call, const std::string& target) {
    if (!g_fault_hook) return false;
    const int e = g_fault_hook(call, target.c_str());
    if (e != 0) errno = e;
    return e != 0;
}

bool is_regular_file(const char* name) {
    struct stat st {};
    return ::stat(name, &st) == 0 && S_ISREG(st.st_mode);
}

// '*' matches any run of characters and '?' any one, ignoring case; every
// other character, brackets and backslashes too, stands for itself as on DOS.
bool match_part(const char* pattern, const char* name) {
    std::string literal;
    for (const char* p = pattern; *p; ++p) {
        if (*p == '[' || *p == '\\') literal += '\\';
        literal += *p;
    }
    return ::fnmatch(literal.c_str(), name, FNM_CASEFOLD) == 0;
}

bool write_all(int fd, const void* data, size_t size, const std::string& target) {
    const char* p = static_cast<const char*>(data);
    while (size > 0) {
        ssize_t n = fails(FileCall::write, target) ? -1 : ::write(fd, p, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        p += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

// The permissions a new file gets: those of the file it replaces, else the
// usual ones less the umask.
mode_t mode_for(const std::string& target) {
    struct stat st {};
    if (::stat(target.c_str(), &st) == 0) return st.st_mode & 07777;
    mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

} // namespace

std::string dos_file_name(const char* name) {
    if (!name || !*name || ::access(name, F_OK) == 0 || std::strchr(name, '/'))
        return name ? name : "";
    std::string found = name;
    if (DIR* dir = ::opendir(".")) {
        while (dirent* e = ::readdir(dir)) {
            if (::strcasecmp(e->d_name, name) == 0) {
                found = e->d_name;
                break;
            }
        }
        ::closedir(dir);
    }
    return found;
}

std::FILE* open_file(const char* name, const char* mode) {
    const std::string path = dos_file_name(name);
    if (mode[0] != 'r' || std::strchr(mode, '+')) return std::fopen(path.c_str(), mode);
    // Reading opens only a plain file, as DOS had no other kind: a FIFO in
    // its place would block the open until some other program wrote to it.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return nullptr;
    struct stat st {};
    const int flags = ::fcntl(fd, F_GETFL);
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || flags < 0 ||
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        ::close(fd);
        return nullptr;
    }
    std::FILE* f = ::fdopen(fd, mode);
    if (!f) ::close(fd);
    return f;
}

bool file_exists(const char* name) {
    return name && *name && ::access(dos_file_name(name).c_str(), F_OK) == 0;
}

bool is_dos_8_3_name(const char* name) {
    size_t len = std::strlen(name);
    if (len == 0 || name[0] == '.') return false;
    const char* dot = std::strchr(name, '.');
    size_t base = dot ? static_cast<size_t>(dot - name) : len;
    size_t ext = dot ? len - base - 1 : 0;
    if (base == 0 || base > 8 || ext > 3) return false;
    if (dot && std::strchr(dot + 1, '.')) return false;
    for (const char* c = name; *c; ++c) {
        unsigned char u = static_cast<unsigned char>(*c);
        if (u <= 0x20 || u >= 0x7F || std::strchr("\"*+,/:;<=>?[\\]|", u)) return false;
    }
    return true;
}

bool dos_name_matches(const char* pattern, const char* name) {
    if (match_part(pattern, name)) return true;
    // A name without an extension also matches as "NAME.", so "*.*" finds it.
    return std::strchr(name, '.') == nullptr &&
           match_part(pattern, (std::string(name) + ".").c_str());
}

std::vector<std::string> list_files(const char* pattern, size_t max_count) {
    std::vector<std::string> names;
    DIR* dir = ::opendir(".");
    if (!dir) return names;
    while (dirent* e = ::readdir(dir)) {
        const char* n = e->d_name;
        if (!is_dos_8_3_name(n) || !dos_name_matches(pattern, n) || !is_regular_file(n)) continue;
        names.emplace_back(n);
    }
    ::closedir(dir);
    std::sort(names.begin(), names.end());
    if (names.size() > max_count) names.resize(max_count);
    return names;
}

bool copy_file(const char* from, const char* to) {
    FILE* in = open_file(from, "rb");
    if (!in) return false;
    std::string bytes;
    // Room for the whole file at once (a data file is three chunks), so
    // the copy is not moved again as it grows.
    struct stat st {};
    if (::fstat(::fileno(in), &st) == 0 && st.st_size > 0) bytes.reserve(size_t(st.st_size));
    char chunk[65536];
    size_t got;
    while ((got = std::fread(chunk, 1, sizeof chunk, in)) > 0) bytes.append(chunk, got);
    bool ok = !std::ferror(in);
    std::fclose(in);
    return ok && write_file_atomic(to, bytes.data(), bytes.size());
}

std::string write_problem(const char* path) {
    const std::string target = dos_file_name(path);
    if (fails(FileCall::probe, target)) return std::strerror(errno);
    const int fd = ::open(target.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0 && errno != ENOENT) return std::strerror(errno);
    if (fd >= 0) ::close(fd);
    // The atomic write makes its temporary file beside the target.
    const size_t slash = target.rfind('/');
    std::string probe = (slash == std::string::npos ? std::string() : target.substr(0, slash + 1)) +
                        ".glimmore-probe-XXXXXX";
    const int t = ::mkstemp(probe.data());
    if (t < 0) return std::strerror(errno);
    ::close(t);
    ::unlink(probe.c_str());
    return "";
}

void set_file_fault_hook(FileFaultHook hook) {
    g_fault_hook = hook;
}

namespace detail {

int link_then_unlink(const char* from, const char* to) {
    if (::link(from, to) != 0) return -1;
    if (::unlink(from) == 0) return 0;
    const int error = errno;
    ::unlink(to);
    errno = error;
    return -1;
}

} // namespace detail

namespace {

// Renames without ever replacing: -1 with errno EEXIST when `to` exists.
int rename_no_replace(const char* from, const char* to) {
#ifdef __EMSCRIPTEN__
    // The browser's folder has one program in it: nothing comes in between.
    if (::access(to, F_OK) == 0) {
        errno = EEXIST;
        return -1;
    }
    return std::rename(from, to);
#else
    if (::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE) == 0) return 0;
    // A file system (or kernel) without the flag: a hard link does not
    // replace either.
    if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP) return -1;
    return detail::link_then_unlink(from, to);
#endif
}

bool write_atomic(const char* path, const void* data, size_t size, bool replace) {
    const std::string target = dos_file_name(path);
    // A fresh name of our own (mkstemp opens it exclusively), never a file
    // or link that happens to stand there already.
    std::string tmp = target + ".XXXXXX";
    int fd = fails(FileCall::open, target) ? -1 : ::mkstemp(tmp.data());
    if (fd < 0) return false;
    bool ok = ::fchmod(fd, mode_for(target)) == 0 && write_all(fd, data, size, target) &&
              !fails(FileCall::fsync, target) && flush_file(fd);
    int error = errno;
    const bool closed = ::close(fd) == 0 && !fails(FileCall::close, target);
    if (ok && !closed) error = errno;
    ok = ok && closed;
    if (ok && (fails(FileCall::rename, target) ||
               (replace ? std::rename(tmp.c_str(), target.c_str())
                        : rename_no_replace(tmp.c_str(), target.c_str())) != 0)) {
        ok = false;
        error = errno;
    }
    if (ok) file_replaced();
    if (!ok) {
        ::unlink(tmp.c_str());
        errno = error; // the failed call's reason, for the message
    }
    return ok;
}

} // namespace

bool write_file_atomic(const char* path, const void* data, size_t size) {
    return write_atomic(path, data, size, true);
}

bool write_new_file_atomic(const char* path, const void* data, size_t size) {
    return write_atomic(path, data, size, false);
}

bool rename_new(const char* from, const char* to) {
    const std::string source = dos_file_name(from), target = dos_file_name(to);
    if (fails(FileCall::rename, target) || rename_no_replace(source.c_str(), target.c_str()) != 0)
        return false;
    file_replaced();
    return true;
}

} // namespace platform
