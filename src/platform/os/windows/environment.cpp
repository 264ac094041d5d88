#include "platform/os/environment.h"

#include <stdlib.h>

#include "platform/os/windows/wide.h"

namespace platform::os {

using windows::narrow;
using windows::wide;

std::optional<std::string> environment(const char* name) {
    const wchar_t* v = ::_wgetenv(wide(name).c_str());
    if (!v) return std::nullopt;
    return narrow(v);
}

// _wputenv_s changes both the C library's copy of the environment and the
// process's own, which the window library and started programs read.
void set_environment(const char* name, const std::string& value) {
    ::_wputenv_s(wide(name).c_str(), wide(value).c_str());
}

// An empty value removes the variable (Windows has no empty variables).
void unset_environment(const char* name) {
    ::_wputenv_s(wide(name).c_str(), L"");
}

} // namespace platform::os
