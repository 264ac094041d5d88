// The sample game shipped with the program, and the per-user folder it is
// played in: $XDG_DATA_HOME/glimmore/sample, by default
// ~/.local/share/glimmore/sample.
#pragma once

#include <string>

namespace platform {

// The per-user folder for the sample game; empty when neither
// XDG_DATA_HOME nor HOME gives an absolute path.
std::string sample_folder();

// The built sample game: beside the program in a build folder
// (games/sample/glimmore.dat) or where it is installed
// (../share/glimmore/sample/glimmore.dat from the program); empty when
// neither is there.
std::string sample_game_file();

// In the working folder: copies the sample game in as glimmore.dat when no
// data file is there yet. A data file already there (the player's edits,
// beside their save games) is never replaced. False, with a message on
// stderr, when the copy could not be made.
bool place_sample_game();

} // namespace platform
