#include "platform/os/terminal.h"

#include <unistd.h>

#include <cstring>

namespace platform::os {

bool is_terminal(Stream stream) {
    const int fd = stream == Stream::input    ? STDIN_FILENO
                   : stream == Stream::output ? STDOUT_FILENO
                                              : STDERR_FILENO;
    return ::isatty(fd) != 0;
}

void write_error_now(const char* message) {
    const ssize_t ignored = ::write(STDERR_FILENO, message, std::strlen(message));
    (void)ignored;
}

// The streams carry bytes as they are here.
void use_binary_standard_streams() {}

// Every program has the terminal it was started from.
void use_starting_console() {}

} // namespace platform::os
