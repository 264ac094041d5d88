#include "platform/os/folders.h"

#include <windows.h>
// After windows.h.
#include <knownfolders.h>
#include <shlobj.h>

#include <cerrno>
#include <filesystem>

#include "platform/os/environment.h"
#include "platform/os/paths.h"
#include "platform/os/windows/wide.h"

namespace platform::os {

namespace fs = std::filesystem;
using windows::narrow;
using windows::wide;

namespace {

// The variable's folder when it is set to an absolute path (so a test or a
// user can point the program elsewhere), else the system's known folder.
fs::path known_folder(const char* variable, const KNOWNFOLDERID& id) {
    if (const std::optional<std::string> v = environment(variable); v && !v->empty()) {
        const fs::path p = path_of(*v);
        if (p.is_absolute()) return p;
    }
    PWSTR found = nullptr;
    fs::path p;
    if (SHGetKnownFolderPath(id, KF_FLAG_DEFAULT, nullptr, &found) == S_OK) p = fs::path(found);
    CoTaskMemFree(found);
    return p;
}

std::string program_subfolder(const char* variable, const KNOWNFOLDERID& id) {
    const fs::path base = known_folder(variable, id);
    return base.empty() ? std::string() : utf8_of(base / L"glimmore");
}

} // namespace

// %APPDATA%\glimmore: a user's games follow them to another machine.
std::string data_folder() {
    return program_subfolder("APPDATA", FOLDERID_RoamingAppData);
}

// %LOCALAPPDATA%\glimmore: the recovery file belongs to this machine.
std::string state_folder() {
    return program_subfolder("LOCALAPPDATA", FOLDERID_LocalAppData);
}

std::string home_folder() {
    return utf8_of(known_folder("USERPROFILE", FOLDERID_Profile));
}

std::string program_folder() {
    std::wstring name(MAX_PATH, L'\0');
    for (;;) {
        const DWORD n = GetModuleFileNameW(nullptr, name.data(), static_cast<DWORD>(name.size()));
        if (n == 0) return {};
        if (n < name.size()) {
            name.resize(n);
            break;
        }
        name.resize(name.size() * 2);
    }
    return utf8_of(fs::path(name).parent_path());
}

std::string make_temporary_folder(const std::string& prefix) {
    wchar_t base[MAX_PATH + 1];
    const DWORD n = GetTempPathW(MAX_PATH + 1, base); // TMP, TEMP, else the user's own
    if (n == 0 || n > MAX_PATH) {
        windows::fail_with_last_error();
        return {};
    }
    const std::wstring folder = std::wstring(base, n) + wide(prefix);
    for (unsigned attempt = 0; attempt < 1000; ++attempt) {
        const std::wstring name = folder + std::to_wstring(GetCurrentProcessId()) + L"-" +
                                  std::to_wstring(GetTickCount64() % 1000000 + attempt);
        if (CreateDirectoryW(name.c_str(), nullptr)) return narrow(name);
        if (GetLastError() != ERROR_ALREADY_EXISTS) break;
    }
    windows::fail_with_last_error();
    return {};
}

} // namespace platform::os
