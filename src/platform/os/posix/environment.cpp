/*
 * Wraps the C library's calls on the process environment.
 */
#include "platform/os/environment.h"

#include <stdlib.h>

namespace platform::os {

std::optional<std::string> environment(const char* name) {
    const char* v = ::getenv(name);
    // Only an unset variable gives nullopt; an empty one gives "".
    if (!v) return std::nullopt;
    return std::string(v);
}

void set_environment(const char* name, const std::string& value) {
    ::setenv(name, value.c_str(), 1);
}

void unset_environment(const char* name) {
    ::unsetenv(name);
}

} // namespace platform::os
