#include <emscripten.h>

#include "platform/files/file_sync.h"

namespace platform {

// An fsync here would save the whole browser store for every file (and
// fails where the folder is the machine's own, as under node).
bool flush_file(os::FileHandle) {
    return true;
}

// The page saves the working folder's store to IndexedDB; under node, or
// before the page set it up, there is nothing to save.
void file_replaced() {
    EM_ASM({
        if (Module.glimSaveFolder) Module.glimSaveFolder();
    });
}

} // namespace platform
