// Files as the operating system has them: plain-file opening that never
// blocks on a FIFO or device, the pieces of an atomic write (a temporary
// file beside the target, its flush, the rename over or to the target), and
// the folder's names. Names are UTF-8. A failing call sets errno to its
// reason, so the callers' messages are the system's words on every system.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace platform::os {

// fopen for a UTF-8 name.
std::FILE* open_file(const std::string& path, const char* mode);

enum class OpenFailure { none, cannot_open, not_plain };

struct PlainFile {
    std::FILE* file = nullptr; // open for reading in binary mode, or null
    OpenFailure failure = OpenFailure::none;
    int error = 0; // errno for cannot_open
};

// Opens a plain file for reading ("rb" or "r"). A FIFO, device or folder in
// its place is refused without waiting for a writer (not_plain).
PlainFile open_plain_file(const std::string& path, const char* mode = "rb");

// The bytes of an open file, or -1 when the system cannot say.
int64_t file_size(std::FILE* file);

bool path_exists(const std::string& path);
bool is_plain_file(const std::string& path);

// The names in a folder, "." and ".." left out, in the system's order.
std::vector<std::string> folder_names(const std::string& folder);

// True when the name matches a pattern of '*' (any run) and '?' (any one
// character), ignoring the case of ASCII letters; every other character,
// brackets and backslashes too, stands for itself.
bool wildcard_match(const char* pattern, const char* name);

// The system's handle of an open file (a descriptor here, a handle on
// other systems), for the atomic write.
using FileHandle = intptr_t;
constexpr FileHandle NO_FILE = -1;

// A new file of a fresh name beside `target` (target + a unique suffix),
// made exclusively (never a file or link already standing there), with the
// permissions of the file it will replace, else the usual ones for a new
// file. NO_FILE on failure; `temp_path` gets its name.
FileHandle create_file_beside(const std::string& target, std::string& temp_path);

// Writes up to `size` bytes; how many were written, or -1 (EINTR is retried
// here, never returned).
int64_t write_some(FileHandle file, const void* data, size_t size);

// Makes the written bytes durable on the disk.
bool flush(FileHandle file);

// Closes the file; false when the close reported an error (the file is
// released either way).
bool close(FileHandle file);

// Renames `from` over `to`, replacing a file of that name in one step: a
// reader sees the old file or the new one, never neither.
bool replace_file(const std::string& from, const std::string& to);

// Renames `from` to `to`, which must be free: a file of that name, even one
// made meanwhile, is never replaced (false, errno EEXIST).
bool rename_no_replace(const std::string& from, const std::string& to);

bool remove_file(const std::string& path);

// When the file was last written, in local time as "YYYY-MM-DD HH:MM";
// empty when the system cannot say.
std::string written_local_time(const std::string& path);

// Whether a file could be written: 0 when the existing file `path` opens
// for writing (or there is none), else errno.
int open_for_writing_error(const std::string& path);

// Whether the folder takes a new file: 0 when a probe file could be made
// there (and removed again), else errno. "" is the working folder.
int new_file_error(const std::string& folder);

} // namespace platform::os
