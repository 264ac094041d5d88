#include "platform/files/dos_files.h"
#include "platform/files/file_sync.h"

#include "platform/files/file_faults.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/os/files.h"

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

bool same_ignoring_case(const std::string& a, const char* b) {
    auto lower = [](unsigned char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; };
    size_t i = 0;
    for (; i < a.size() && b[i]; ++i)
        if (lower(static_cast<unsigned char>(a[i])) != lower(static_cast<unsigned char>(b[i])))
            return false;
    return i == a.size() && !b[i];
}

bool write_all(os::FileHandle file, const void* data, size_t size, const std::string& target) {
    const char* p = static_cast<const char*>(data);
    while (size > 0) {
        const int64_t n = fails(FileCall::write, target) ? -1 : os::write_some(file, p, size);
        if (n <= 0) return false;
        p += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

} // namespace

std::string dos_file_name(const char* name) {
    if (!name || !*name || os::path_exists(name) || std::strchr(name, '/')) return name ? name : "";
    for (const std::string& n : os::folder_names(""))
        if (same_ignoring_case(n, name)) return n;
    return name;
}

std::FILE* open_file(const char* name, const char* mode) {
    const std::string path = dos_file_name(name);
    if (mode[0] != 'r' || std::strchr(mode, '+')) return os::open_file(path, mode);
    // Reading opens only a plain file, as DOS had no other kind: a FIFO in
    // its place would block the open until some other program wrote to it.
    return os::open_plain_file(path, mode).file;
}

bool file_exists(const char* name) {
    return name && *name && os::path_exists(dos_file_name(name));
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
    if (os::wildcard_match(pattern, name)) return true;
    // A name without an extension also matches as "NAME.", so "*.*" finds it.
    return std::strchr(name, '.') == nullptr &&
           os::wildcard_match(pattern, (std::string(name) + ".").c_str());
}

std::vector<std::string> list_files(const char* pattern, size_t max_count) {
    std::vector<std::string> names;
    for (const std::string& n : os::folder_names("")) {
        const char* c = n.c_str();
        if (!is_dos_8_3_name(c) || !dos_name_matches(pattern, c) || !os::is_plain_file(n)) continue;
        names.push_back(n);
    }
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
    if (const int64_t size = os::file_size(in); size > 0) bytes.reserve(size_t(size));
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
    if (const int e = os::open_for_writing_error(target)) return std::strerror(e);
    // The atomic write makes its temporary file beside the target.
    const size_t slash = target.rfind('/');
    const std::string folder = slash == std::string::npos ? "" : target.substr(0, slash + 1);
    if (const int e = os::new_file_error(folder)) return std::strerror(e);
    return "";
}

void set_file_fault_hook(FileFaultHook hook) {
    g_fault_hook = hook;
}

namespace {

bool write_atomic(const char* path, const void* data, size_t size, bool replace) {
    const std::string target = dos_file_name(path);
    // A fresh name of our own, made exclusively, never a file or link that
    // happens to stand there already.
    std::string tmp;
    const os::FileHandle file =
        fails(FileCall::open, target) ? os::NO_FILE : os::create_file_beside(target, tmp);
    if (file == os::NO_FILE) return false;
    bool ok =
        write_all(file, data, size, target) && !fails(FileCall::fsync, target) && flush_file(file);
    int error = errno;
    const bool closed = os::close(file) && !fails(FileCall::close, target);
    if (ok && !closed) error = errno;
    ok = ok && closed;
    if (ok && (fails(FileCall::rename, target) ||
               !(replace ? os::replace_file(tmp, target) : os::rename_no_replace(tmp, target)))) {
        ok = false;
        error = errno;
    }
    if (ok) file_replaced();
    if (!ok) {
        os::remove_file(tmp);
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
    if (fails(FileCall::rename, target) || !os::rename_no_replace(source, target)) return false;
    file_replaced();
    return true;
}

} // namespace platform
