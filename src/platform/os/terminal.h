// The standard streams as the system has them.
#pragma once

namespace platform::os {

enum class Stream { input, output, error };

// True when the stream is a terminal (not a file or a pipe).
bool is_terminal(Stream stream);

// Writes the message to standard error at once, past any buffering, for a
// program about to end without unwinding.
void write_error_now(const char* message);

// Standard input, output and error carry bytes unchanged (no line-end
// translation), for data written to or read from a pipe and for output
// that is the same on every system.
void use_binary_standard_streams();

// A program with no console of its own (a window program on Windows)
// writes to the console it was started from, if any; streams sent to a
// file or pipe stay where they were sent. Nothing to do elsewhere.
void use_starting_console();

} // namespace platform::os
