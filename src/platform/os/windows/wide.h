// UTF-8 inside the program, UTF-16 in the system's calls: the one place
// the two meet. Only the Windows implementation of the seam includes this.
#pragma once

#include <string>

namespace platform::os::windows {

std::wstring wide(const std::string& utf8);
std::string narrow(const std::wstring& utf16);
std::string narrow(const wchar_t* utf16);

// errno for the calling thread's last Windows error, so the callers'
// messages read the same words as on other systems.
int errno_of_last_error();
// Sets errno from the last Windows error and returns false, for the
// failing branch of a call.
bool fail_with_last_error();

} // namespace platform::os::windows
