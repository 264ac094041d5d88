#include <unistd.h>

#include "platform/files/file_sync.h"

namespace platform {

bool flush_file(int fd) {
    return ::fsync(fd) == 0;
}

void file_replaced() {}

} // namespace platform
