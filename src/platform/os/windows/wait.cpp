#include "platform/os/wait.h"

#include <windows.h>

namespace platform::os {

// Windows has no descriptor for the window system: its messages come to
// the thread's own queue, and this waits on that queue, to the millisecond
// (a wait shorter than that is a sleep of that length that ends at input).
bool wait_readable(int, uint64_t us) {
    const DWORD ms = static_cast<DWORD>((us + 999) / 1000);
    return MsgWaitForMultipleObjectsEx(0, nullptr, ms, QS_ALLINPUT, MWMO_INPUTAVAILABLE) !=
           WAIT_TIMEOUT;
}

} // namespace platform::os
