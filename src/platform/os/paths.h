// Paths inside the program are UTF-8 std::string everywhere; they become the
// system's own form here only, so a folder named in Hangul works on every
// system (on some, a path made from a narrow string reads its bytes in a
// legacy code page).
#pragma once

#include <filesystem>
#include <string>

namespace platform::os {

// The path for a UTF-8 name, and the UTF-8 name of a path.
std::filesystem::path path_of(const std::string& utf8);
std::string utf8_of(const std::filesystem::path& path);

// The working folder (UTF-8), empty when it cannot be found out.
std::string current_folder();

// Makes the folder and any missing parents; true when it is there after.
// On failure `error` says why in the system's words.
bool make_folders(const std::string& folder, std::string& error);

// Makes the folder the working folder; false with errno set on failure.
bool change_folder(const std::string& folder);

} // namespace platform::os
