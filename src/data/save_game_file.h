// Save game files: the play state, byte for byte.
#pragma once

namespace data {

// Writes the play state to path (replacing the file whole, never half
// written); false when it could not be written.
bool write_play_state_file(const char* path);

// Reads up to a play state's size from path into the play state; a short
// file leaves the rest as it was. False when the file cannot be opened.
bool read_play_state_file(const char* path);

} // namespace data
