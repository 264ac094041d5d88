// A safety net for make mode: when the program ends while the author has
// unsaved changes (the window was closed twice, or a key script ran out,
// with make mode still active), or make mode is left with a save the data
// file did not take, the definitions go into a copy of the data image and
// that copy is written as a recovery file. "glimmore.dat" itself is only
// ever written by a save.
//
// The recovery file is "GLIMMORE.REC" in the working folder; when that
// folder cannot be written (found on entering make mode) it goes to the
// per-user folder $XDG_STATE_HOME/glimmore/ under a name made from the
// working folder's path. A recovery file is never replaced: while one waits
// to be dealt with, new work goes to the next free "GLIMMORE.R01" .. "R99".
// The next entry to make mode offers it back: continue from it, or set it
// aside (renamed to a free .Rnn, so it is kept but no longer offered).
#pragma once

#include <memory>
#include <string>

#include "data/data_image.h"

namespace editor {

constexpr const char RECOVERY_FILE_NAME[] = "GLIMMORE.REC";

// Make mode is entered or left (a quit unwinding out of it leaves it active).
void set_make_mode_active(bool active);
bool make_mode_active();

// The cell whose event menu is open, its record being edited in the place
// buffer (-1 for none). The recovery file takes that record as the menu's
// leave would store it, so closing the window there loses none of it.
void set_open_event_cell(int cell);
int open_event_cell();

// Recovery files go to the per-user folder from now on (true), or to the
// working folder (false).
void use_per_user_recovery_folder(bool per_user);
// $XDG_STATE_HOME/glimmore (or ~/.local/state/glimmore); empty when the
// user has no home folder.
std::string per_user_recovery_folder();

// The recovery file waiting to be dealt with ("" when there is none).
std::string pending_recovery_file();
// Renames the waiting recovery file to a free .Rnn name and returns that
// name ("" when it could not be moved).
std::string set_recovery_aside();
// The waiting recovery file as a data image; null when it cannot be read
// whole.
std::unique_ptr<data::DataImage> read_recovery_file();
// The waiting recovery file into the data image and the definitions; false
// (memory as it was) when it cannot be read.
bool load_recovery_file();
// When the waiting recovery file was written, "YYYY-MM-DD HH:MM" in local
// time; empty when not known.
std::string recovery_file_written();

// The recovery file the work in memory was continued from (set aside under
// `name`): it holds that work until it is saved, and is then removed.
void continue_from_recovery_file(const std::string& name);
// After a save that the data file took; a file merely set aside stays.
void remove_continued_recovery_file();

// Part of the program's end: writes the recovery file when make mode is
// active and edit_changed is 1, and names it on standard error. True when
// the file was written.
bool write_recovery_file();
// The file the last write_recovery_file wrote (or tried to).
const std::string& last_recovery_file();

} // namespace editor
