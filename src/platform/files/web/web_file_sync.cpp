#include <emscripten.h>
#include <sys/stat.h>

#include "platform/files/file_sync.h"

namespace platform {

namespace {

// This runtime starts with a umask that masks every permission, so every
// file written would have none; the usual one is set before any is.
const bool g_umask_set = [] {
    ::umask(022);
    return true;
}();

} // namespace

// An fsync here would save the whole browser store for every file (and
// fails where the folder is the machine's own, as under node).
bool flush_file(int) {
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
