// The folders the program is given by the system: per-user folders for
// games and for unsaved work, the user's home folder, the program's own
// folder, and temporary folders. All UTF-8; empty when the system gives
// none (with no home folder the program keeps its work in the working
// folder and says so).
#pragma once

#include <string>

namespace platform::os {

// The per-user folder for the program's games: $XDG_DATA_HOME/glimmore, by
// default ~/.local/share/glimmore.
std::string data_folder();

// The per-user folder for what the program keeps between runs (the
// recovery file): $XDG_STATE_HOME/glimmore, by default
// ~/.local/state/glimmore.
std::string state_folder();

// The user's home folder, for showing a path shortened with "~".
std::string home_folder();

// The folder the running program's file is in.
std::string program_folder();

// A new, empty folder of the program's own in the system's temporary
// folder, its name starting with `prefix`; empty, with errno set, when
// none can be made. The caller removes it.
std::string make_temporary_folder(const std::string& prefix);

} // namespace platform::os
