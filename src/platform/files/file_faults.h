// A seam in the atomic write for tests that make its system calls fail, one
// at a time, as a full disk, a read-only file system or a failing device
// would.
#pragma once

namespace platform {

// The calls of an atomic write: creating the temporary file, each write to
// it, flushing it, closing it, and renaming it over the target (or to it,
// for a new file; rename_new's rename too); and the look that write_problem
// takes before any work is done.
enum class FileCall { open, write, fsync, close, rename, probe };

// Asked before each such call with the file being replaced; a non-zero result is an errno value
// with which that call fails instead (a failed close still releases the file, as on Linux). Null,
// the default, lets every call through.
using FileFaultHook = int (*)(FileCall call, const char* target);
void set_file_fault_hook(FileFaultHook hook);

} // namespace platform
