#include "platform/os/termination.h"

#include <windows.h>

#include <thread>

namespace platform::os {

namespace {

TerminationHandler g_handler = nullptr;

void request(int number) {
    if (g_handler) g_handler(number);
}

// When the console closes, or the user logs off or the machine shuts down,
// the system ends the process as soon as this handler returns: so it keeps
// the system waiting while the program ends its run (the system's own time
// limit still holds). Ctrl+C and Ctrl+Break are taken and the program goes on.
BOOL WINAPI on_console_event(DWORD event) {
    switch (event) {
    case CTRL_C_EVENT:
    case CTRL_BREAK_EVENT:
        request(REQUEST_INTERRUPT);
        return TRUE;
    case CTRL_CLOSE_EVENT:
        request(REQUEST_HANG_UP);
        break;
    case CTRL_LOGOFF_EVENT:
    case CTRL_SHUTDOWN_EVENT:
        request(REQUEST_TERMINATE);
        break;
    default:
        return FALSE;
    }
    Sleep(INFINITE);
    return TRUE;
}

// A window program with no console hears of log-off and shut-down as a
// message to its top-level windows: a hidden one on a thread of its own.
LRESULT CALLBACK on_session_message(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == WM_QUERYENDSESSION) return TRUE;
    if (message == WM_ENDSESSION && wparam) {
        request(REQUEST_TERMINATE);
        // The session ends once this returns: the program ends first.
        Sleep(INFINITE);
    }
    return DefWindowProcW(window, message, wparam, lparam);
}

void watch_session() {
    WNDCLASSW kind = {};
    kind.lpfnWndProc = on_session_message;
    kind.hInstance = GetModuleHandleW(nullptr);
    kind.lpszClassName = L"glimmore-session";
    if (!RegisterClassW(&kind)) return;
    const HWND window = CreateWindowExW(0, kind.lpszClassName, L"", 0, 0, 0, 0, 0, nullptr, nullptr,
                                        kind.hInstance, nullptr);
    if (!window) return;
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) DispatchMessageW(&message);
}

} // namespace

void catch_termination_requests(TerminationHandler handler) {
    g_handler = handler;
    static bool installed = false;
    if (installed) return;
    installed = true;
    SetConsoleCtrlHandler(on_console_event, TRUE);
    std::thread(watch_session).detach();
}

} // namespace platform::os
