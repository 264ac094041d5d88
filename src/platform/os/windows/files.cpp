/*
 * Works on files through Win32 calls, widening each path before it is handed over. Reading goes
 * through open_file or open_plain_file, which give a C stream; writing can go through a raw handle
 * instead: create_file_beside, then write_some until all is out, flush, close, and replace_file to
 * put the finished file in place. The handle must be closed before the move, since it is opened
 * with no sharing and the system refuses to rename such a file. The two _error functions try an
 * open or a creation and return the errno value it met, 0 for none.
 */
#include "platform/os/files.h"

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <atomic>
#include <cerrno>
#include <cwctype>

#include "platform/os/windows/wide.h"

namespace platform::os {

using windows::fail_with_last_error;
using windows::wide;

namespace {

HANDLE as_handle(FileHandle file) {
    return reinterpret_cast<HANDLE>(file);
}

constexpr DWORD SHARE_ALL = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// A failed lookup has every bit set, the folder bit too, so it must be ruled out first or a
// missing path would pass for a folder.
bool is_folder(DWORD attributes) {
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// A name not used before in this process; the exclusive creation below
// catches one that another process took.
std::string unique_suffix() {
    static std::atomic<unsigned> counter{0};
    const unsigned long long n = (static_cast<unsigned long long>(GetCurrentProcessId()) << 20) ^
                                 GetTickCount64() ^
                                 (static_cast<unsigned long long>(counter.fetch_add(1)) << 40);
    static const char digits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    std::string s = ".";
    unsigned long long v = n;
    // Eight base-36 digits, lowest first, padded with zeros: 37 gives 11000000 after the dot.
    for (int i = 0; i < 8; ++i, v /= 36) s += digits[v % 36];
    return s;
}

} // namespace

std::FILE* open_file(const std::string& path, const char* mode) {
    return ::_wfopen(wide(path).c_str(), wide(mode).c_str());
}

// The file passes from handle to descriptor to stream, and each step takes over the closing, so a
// failure closes only the latest owner. The handle is opened for reading only, whatever the mode
// says.
PlainFile open_plain_file(const std::string& path, const char* mode) {
    PlainFile out;
    const std::wstring name = wide(path);
    // A folder cannot be opened as a file here, and the failure would read
    // "permission denied": it is told as what it is.
    if (is_folder(GetFileAttributesW(name.c_str()))) {
        out.failure = OpenFailure::not_plain;
        return out;
    }
    const HANDLE h = CreateFileW(name.c_str(), GENERIC_READ, SHARE_ALL, nullptr, OPEN_EXISTING,
                                 FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        out.failure = OpenFailure::cannot_open;
        out.error = windows::errno_of_last_error();
        return out;
    }
    // A device (NUL, CON, COM1) or a pipe in the file's place is refused.
    if (GetFileType(h) != FILE_TYPE_DISK) {
        CloseHandle(h);
        out.failure = OpenFailure::not_plain;
        return out;
    }
    // Text mode turns CR LF line ends into LF while reading; a 'b' in the mode keeps the bytes as
    // they are.
    const bool text = std::string(mode).find('b') == std::string::npos;
    const int fd =
        ::_open_osfhandle(reinterpret_cast<intptr_t>(h), _O_RDONLY | (text ? _O_TEXT : _O_BINARY));
    if (fd < 0) {
        CloseHandle(h);
        out.failure = OpenFailure::cannot_open;
        out.error = EMFILE;
        return out;
    }
    out.file = ::_fdopen(fd, mode);
    if (!out.file) {
        out.failure = OpenFailure::cannot_open;
        // Read before _close, which may set errno itself; closing the descriptor also closes h.
        out.error = errno;
        ::_close(fd);
    }
    return out;
}

// Asks the system for the size, so the stream's position stays where it is. Gives -1 when there is
// no handle or the query fails.
int64_t file_size(std::FILE* file) {
    LARGE_INTEGER size;
    const HANDLE h = reinterpret_cast<HANDLE>(::_get_osfhandle(::_fileno(file)));
    if (h == INVALID_HANDLE_VALUE || !GetFileSizeEx(h, &size)) return -1;
    return static_cast<int64_t>(size.QuadPart);
}

bool path_exists(const std::string& path) {
    return GetFileAttributesW(wide(path).c_str()) != INVALID_FILE_ATTRIBUTES;
}

bool is_plain_file(const std::string& path) {
    const DWORD a = GetFileAttributesW(wide(path).c_str());
    return a != INVALID_FILE_ATTRIBUTES &&
           !(a & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE));
}

std::vector<std::string> folder_names(const std::string& folder) {
    std::vector<std::string> names;
    WIN32_FIND_DATAW found;
    const std::wstring pattern = wide(folder.empty() ? std::string(".") : folder) + L"\\*";
    const HANDLE h = FindFirstFileExW(pattern.c_str(), FindExInfoBasic, &found,
                                      FindExSearchNameMatch, nullptr, 0);
    if (h == INVALID_HANDLE_VALUE) return names;
    do {
        const std::string n = windows::narrow(found.cFileName);
        if (n != "." && n != "..") names.push_back(n);
    } while (FindNextFileW(h, &found));
    FindClose(h);
    return names;
}

// Backtracking over the last '*' only: enough for patterns of '*' and '?'.
bool wildcard_match(const char* pattern, const char* name) {
    // Only A to Z are folded, and '?' takes one byte, so a letter of two UTF-8 bytes needs two of
    // them.
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    const char* star = nullptr;
    const char* resume = nullptr;
    while (*name) {
        if (*pattern == '*') {
            star = pattern++;
            resume = name;
        } else if (*pattern == '?' || (*pattern && lower(*pattern) == lower(*name))) {
            ++pattern;
            ++name;
        } else if (star) {
            // On a mismatch the last '*' swallows one more character and the rest is tried again.
            // With *.txt on a.b.txt, the first dot matches, b does not match t, and the star grows
            // to a.b before the end fits.
            pattern = star + 1;
            name = ++resume;
        } else {
            return false;
        }
    }
    while (*pattern == '*') ++pattern;
    return *pattern == '\0';
}

FileHandle create_file_beside(const std::string& target, std::string& temp_path) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        // The name is in the target's own folder, so the later move stays on one volume;
        // replace_file does not allow a copy and would fail across two.
        temp_path = target + unique_suffix();
        const HANDLE h = CreateFileW(wide(temp_path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                     FILE_ATTRIBUTE_NORMAL, nullptr);
        if (h != INVALID_HANDLE_VALUE) return reinterpret_cast<FileHandle>(h);
        // Only a taken name is worth another suffix; any other error ends the tries.
        if (GetLastError() != ERROR_FILE_EXISTS && GetLastError() != ERROR_ALREADY_EXISTS) break;
    }
    fail_with_last_error();
    return NO_FILE;
}

int64_t write_some(FileHandle file, const void* data, size_t size) {
    DWORD written = 0;
    // WriteFile takes a 32-bit count, and a size of exactly 4 GiB would be cut to 0. Each call
    // writes at most 1 GiB, so the caller goes on from the returned count.
    const DWORD n = size > 0x40000000 ? 0x40000000 : static_cast<DWORD>(size);
    if (!WriteFile(as_handle(file), data, n, &written, nullptr)) {
        fail_with_last_error();
        return -1;
    }
    return written;
}

bool flush(FileHandle file) {
    return FlushFileBuffers(as_handle(file)) || fail_with_last_error();
}

bool close(FileHandle file) {
    return CloseHandle(as_handle(file)) || fail_with_last_error();
}

bool replace_file(const std::string& from, const std::string& to) {
    return MoveFileExW(wide(from).c_str(), wide(to).c_str(),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) ||
           fail_with_last_error();
}

// Without MOVEFILE_REPLACE_EXISTING the move itself refuses a name in use,
// in the same step.
bool rename_no_replace(const std::string& from, const std::string& to) {
    return MoveFileExW(wide(from).c_str(), wide(to).c_str(), MOVEFILE_WRITE_THROUGH) ||
           fail_with_last_error();
}

bool remove_file(const std::string& path) {
    return DeleteFileW(wide(path).c_str()) || fail_with_last_error();
}

std::string written_local_time(const std::string& path) {
    WIN32_FILE_ATTRIBUTE_DATA data;
    FILETIME local;
    SYSTEMTIME t;
    if (!GetFileAttributesExW(wide(path).c_str(), GetFileExInfoStandard, &data) ||
        !FileTimeToLocalFileTime(&data.ftLastWriteTime, &local) ||
        !FileTimeToSystemTime(&local, &t))
        return "";
    char text[32];
    std::snprintf(text, sizeof text, "%04u-%02u-%02u %02u:%02u", t.wYear, t.wMonth, t.wDay, t.wHour,
                  t.wMinute);
    return text;
}

int open_for_writing_error(const std::string& path) {
    // OPEN_EXISTING neither creates nor empties the file, so the trial leaves its contents alone.
    const HANDLE h = CreateFileW(wide(path).c_str(), GENERIC_WRITE, SHARE_ALL, nullptr,
                                 OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        const int error = windows::errno_of_last_error();
        // A file that is not there yet blocks nothing; new_file_error covers its creation.
        if (error == ENOENT) return 0;
        // A folder of that name cannot be written over either.
        return is_folder(GetFileAttributesW(wide(path).c_str())) ? EISDIR : error;
    }
    CloseHandle(h);
    return 0;
}

int new_file_error(const std::string& folder) {
    const std::string probe = (folder.empty() ? std::string() : folder + "\\") + ".glimmore-probe";
    for (int attempt = 0; attempt < 100; ++attempt) {
        // The system deletes the probe when its handle closes, so nothing is left behind even if
        // the program ends early.
        const HANDLE h =
            CreateFileW(wide(probe + unique_suffix()).c_str(), GENERIC_WRITE, 0, nullptr,
                        CREATE_NEW, FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
        if (h != INVALID_HANDLE_VALUE) {
            CloseHandle(h);
            return 0;
        }
        if (GetLastError() != ERROR_FILE_EXISTS) break;
    }
    return windows::errno_of_last_error();
}

} // namespace platform::os
