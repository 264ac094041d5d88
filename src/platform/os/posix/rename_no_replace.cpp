#include "platform/os/files.h"
#include "platform/os/posix/link_then_unlink.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace platform::os {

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

bool rename_no_replace(const std::string& from, const std::string& to) {
#ifdef __EMSCRIPTEN__
    // The browser's folder has one program in it: nothing comes in between.
    if (::access(to.c_str(), F_OK) == 0) {
        errno = EEXIST;
        return false;
    }
    return std::rename(from.c_str(), to.c_str()) == 0;
#else
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    // A file system (or kernel) without the flag: a hard link does not
    // replace either.
    if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP) return false;
    return detail::link_then_unlink(from.c_str(), to.c_str()) == 0;
#endif
}

} // namespace platform::os
