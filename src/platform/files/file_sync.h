// Making a written file last. The program writes every file atomically (a
// temporary file renamed over the target); where the data is made durable
// differs by host: on disk the temporary file is flushed before the rename,
// in the browser the whole folder's store is saved once the rename is done.
#pragma once

#include "platform/os/files.h"

namespace platform {

// Before the rename: false when the bytes could not be made durable.
bool flush_file(os::FileHandle file);
// After a successful rename.
void file_replaced();

} // namespace platform
