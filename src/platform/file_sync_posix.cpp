/*
 * Makes written files durable on disk through fsync alone.
 */
#include <unistd.h>

#include "platform/file_sync.h"

namespace platform {

bool flush_file(int fd) {
    // On failure errno stays set for write_atomic to pass on.
    return ::fsync(fd) == 0;
}

void file_replaced() {}

} // namespace platform
