/*
 * Tells whether a standard stream is a console, writes errors past stdio, and sets the streams up
 * for binary data or for the console of the parent process. Handles are looked up afresh on each
 * use.
 */
#include "platform/os/terminal.h"

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>
#include <cstring>

namespace platform::os {

namespace {

HANDLE handle_of(Stream stream) {
    return GetStdHandle(stream == Stream::input    ? STD_INPUT_HANDLE
                        : stream == Stream::output ? STD_OUTPUT_HANDLE
                                                   : STD_ERROR_HANDLE);
}

bool usable(HANDLE h) {
    return h && h != INVALID_HANDLE_VALUE && GetFileType(h) != FILE_TYPE_UNKNOWN;
}

} // namespace

bool is_terminal(Stream stream) {
    const HANDLE h = handle_of(stream);
    DWORD mode = 0;
    // The NUL device is a character device too; GetConsoleMode succeeds just for a real console.
    return usable(h) && GetFileType(h) == FILE_TYPE_CHAR && GetConsoleMode(h, &mode);
}

void write_error_now(const char* message) {
    DWORD written = 0;
    WriteFile(handle_of(Stream::error), message, static_cast<DWORD>(std::strlen(message)), &written,
              nullptr);
}

void use_binary_standard_streams() {
    ::_setmode(::_fileno(stdin), _O_BINARY);
    ::_setmode(::_fileno(stdout), _O_BINARY);
    ::_setmode(::_fileno(stderr), _O_BINARY);
}

// The program is a window program (the Start menu opens no console for it).
void use_starting_console() {
    // Both are tested before attaching, so a stream already sent to a file or pipe keeps its
    // target.
    const bool out = usable(handle_of(Stream::output));
    const bool err = usable(handle_of(Stream::error));
    if ((out && err) || !AttachConsole(ATTACH_PARENT_PROCESS)) return;
    if (!out && std::freopen("CONOUT$", "w", stdout)) std::setvbuf(stdout, nullptr, _IOLBF, 4096);
    // Unbuffered, so error text shows at once.
    if (!err && std::freopen("CONOUT$", "w", stderr)) std::setvbuf(stderr, nullptr, _IONBF, 0);
    SetConsoleOutputCP(CP_UTF8);
}

} // namespace platform::os
