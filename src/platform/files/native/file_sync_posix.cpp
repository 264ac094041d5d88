/*
 * Passes the flush to the OS layer; a finished rename needs nothing more.
 */
#include "platform/files/file_sync.h"
#include "platform/os/files.h"

namespace platform {

bool flush_file(os::FileHandle file) {
    return os::flush(file);
}

void file_replaced() {}

} // namespace platform
