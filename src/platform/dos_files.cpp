/*
 * Works on files by DOS naming rules through POSIX calls. A listing passes each entry of the
 * current folder through the 8.3 check, the wildcard match and a stat, in that order. A copy holds
 * the whole source in memory and hands it to the atomic writer, which fills a temporary file and
 * renames it over the target. Failures come back as false or an empty list.
 */
#include "platform/dos_files.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>

namespace platform {

namespace {

// toupper is undefined for negative values other than EOF, which a plain char above 0x7F can give;
// hence the cast.
char upper(char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); }

bool is_regular_file(const char* name) {
    struct stat st {};
    return ::stat(name, &st) == 0 && S_ISREG(st.st_mode);
}

// DOS matched the name part and the extension part separately; "*" in the
// name matches to the dot, "*.*" everything, "*" alone names without an
// extension as well as with one (as the later DOS versions did).
bool match_part(const char* p, const char* s) {
    for (; *p; ++p) {
        if (*p == '*') {
            // Tries the rest of the pattern on each tail of s, the empty one included, so "A*"
            // also matches "A".
            for (const char* t = s;; ++t) {
                if (match_part(p + 1, t)) return true;
                if (!*t) return false;
            }
        }
        if (!*s) return false;
        if (*p != '?' && upper(*p) != upper(*s)) return false;
        ++s;
    }
    return *s == '\0';
}

bool write_all(FILE* f, const void* data, size_t size) {
    return size == 0 || std::fwrite(data, 1, size, f) == size;
}

} // namespace

bool file_exists(const char* name) { return name && *name && ::access(name, F_OK) == 0; }

bool is_dos_8_3_name(const char* name) {
    size_t len = std::strlen(name);
    if (len == 0 || name[0] == '.') return false;
    const char* dot = std::strchr(name, '.');
    size_t base = dot ? static_cast<size_t>(dot - name) : len;
    // "GAME.DAT" has len 8 and base 4, so ext is 3; "GAME." gives ext 0 and passes.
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
    return std::strchr(name, '.') == nullptr && match_part(pattern, (std::string(name) + ".").c_str());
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
    // readdir promises no order, so sorting before the cut keeps the first names by byte order.
    std::sort(names.begin(), names.end());
    if (names.size() > max_count) names.resize(max_count);
    return names;
}

bool copy_file(const char* from, const char* to) {
    FILE* in = std::fopen(from, "rb");
    if (!in) return false;
    std::string bytes;
    char chunk[65536];
    size_t got;
    while ((got = std::fread(chunk, 1, sizeof chunk, in)) > 0) bytes.append(chunk, got);
    // fread returns 0 at the end and on an error alike; without this check a partly read source
    // would be written as a full copy.
    bool ok = !std::ferror(in);
    std::fclose(in);
    return ok && write_file_atomic(to, bytes.data(), bytes.size());
}

bool write_file_atomic(const char* path, const void* data, size_t size) {
    std::string tmp = std::string(path) + ".tmp~";
    FILE* f = std::fopen(tmp.c_str(), "wb");
    if (!f) return false;
    // The data must reach the disk before the rename, or a crash could leave the target's name on
    // incomplete contents.
    bool ok = write_all(f, data, size) && std::fflush(f) == 0 && ::fsync(::fileno(f)) == 0;
    // fclose stands first so that the file is closed even when an earlier step failed.
    ok = (std::fclose(f) == 0) && ok;
    if (!ok || std::rename(tmp.c_str(), path) != 0) {
        std::remove(tmp.c_str());
        return false;
    }
    return true;
}

} // namespace platform
