// Making the atomic write fail for tests: the first call of one kind (open,
// write, fsync, close, rename) in a write to a named file fails with an
// errno, through the file layer's seam; and the cases every write is tried
// with, a full disk and a read-only file system among them.
#pragma once

#include <strings.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>

#include "platform/files/file_faults.h"
#include "platform/os/paths.h"

namespace write_faults {

using platform::FileCall;

struct Fault {
    FileCall call = FileCall::open;
    int error = 0; // 0: no failure
};

inline const Fault FAULTS[] = {
    {FileCall::open, EROFS},   {FileCall::open, ENOSPC},  {FileCall::open, EACCES},
    {FileCall::write, ENOSPC}, {FileCall::write, EIO},    {FileCall::fsync, EIO},
    {FileCall::fsync, ENOSPC}, {FileCall::close, EIO},    {FileCall::close, ENOSPC},
    {FileCall::rename, EROFS}, {FileCall::rename, EXDEV}, {FileCall::rename, EIO},
};

inline Fault g_fault;
inline std::string g_target;
inline bool g_fired = false;

inline int inject(FileCall call, const char* target) {
    if (g_fired || g_fault.error == 0 || call != g_fault.call) return 0;
    const std::string name = platform::os::utf8_of(platform::os::path_of(target).filename());
    if (strcasecmp(name.c_str(), g_target.c_str()) != 0) return 0;
    g_fired = true;
    return g_fault.error;
}

// From now on in this process (a forked child), writes to the file named
// `target` (any folder, any case) meet the fault.
inline void arm(const Fault& fault, const std::string& target) {
    g_fault = fault;
    g_target = target;
    g_fired = false;
    platform::set_file_fault_hook(inject);
}

inline const char* call_name(FileCall c) {
    switch (c) {
    case FileCall::open:
        return "Open";
    case FileCall::write:
        return "Write";
    case FileCall::fsync:
        return "Fsync";
    case FileCall::close:
        return "Close";
    case FileCall::rename:
        return "Rename";
    case FileCall::probe:
        return "Probe";
    }
    return "";
}

inline const char* error_name(int error) {
    switch (error) {
    case EROFS:
        return "EROFS";
    case ENOSPC:
        return "ENOSPC";
    case EACCES:
        return "EACCES";
    case EIO:
        return "EIO";
    case EXDEV:
        return "EXDEV";
    }
    return "E?";
}

inline std::string fault_name(const Fault& f) {
    return std::string(call_name(f.call)) + "_" + error_name(f.error);
}

inline std::set<std::string> files_here() {
    std::set<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator("."))
        names.insert(platform::os::utf8_of(e.path().filename()));
    return names;
}

} // namespace write_faults
