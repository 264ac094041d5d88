// The standard streams as the system has them.
#pragma once

namespace platform::os {

enum class Stream { input, output, error };

// True when the stream is a terminal (not a file or a pipe).
bool is_terminal(Stream stream);

// Writes the message to standard error at once, past any buffering, for a
// program about to end without unwinding.
void write_error_now(const char* message);

// Standard input and output carry bytes unchanged (no line-end
// translation), for data written to or read from a pipe.
void use_binary_standard_streams();

} // namespace platform::os
