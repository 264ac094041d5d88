// DOS-style file services (existence, wildcard listing, copy) on the
// working folder.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace platform {

// File names ignore case, as on DOS: "GLIMMORE.DAT" is the program's
// "glimmore.dat". The name of the existing file that matches, or
// the name itself when none does.
std::string dos_file_name(const char* name);

// fopen on the matching existing file (or the name itself); for reading,
// only a plain file opens (never a folder, FIFO or device).
std::FILE* open_file(const char* name, const char* mode);

bool file_exists(const char* name);

// Ordinary files of the working folder whose names match a DOS wildcard
// pattern (* and ?), compared case-insensitively. Names that do not fit the
// 8.3 form are left out, never shortened. Sorted by name; at most max_count.
std::vector<std::string> list_files(const char* pattern, size_t max_count);

// Exact byte copy; false when the source cannot be read or the copy not written.
bool copy_file(const char* from, const char* to);

// Writes the bytes to a new temporary file beside path, flushes it and
// renames it over path (an existing file keeps its permissions), so the
// target is never left half written.
bool write_file_atomic(const char* path, const void* data, size_t size);

// As write_file_atomic, for a file that must be new: a file of that name,
// even one made while this writes, is never replaced (false, errno EEXIST).
bool write_new_file_atomic(const char* path, const void* data, size_t size);

// Renames the file from to the name to, which must be free: a file of that
// name, even one made meanwhile, is never replaced (false, errno EEXIST).
bool rename_new(const char* from, const char* to);

// Why a later write_file_atomic of path (an existing file) would fail, in
// the system's words: the file cannot be opened for writing, or its folder
// takes no new file. Empty when both are fine. Nothing is changed.
std::string write_problem(const char* path);

// True when the 8.3 name matches the DOS pattern, ignoring case.
bool dos_name_matches(const char* pattern, const char* name);
bool is_dos_8_3_name(const char* name);

} // namespace platform
