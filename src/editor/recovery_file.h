// A safety net for make mode: when the program ends while the author has
// unsaved changes (the window was closed, which unwinds out of make mode
// with it still active), or make mode is left with a save the data file
// did not take, the definitions go into a copy of the data image and that
// copy is written to "GLIMMORE.REC" in the working folder. "glimmore.dat"
// itself is only ever written by a save.
#pragma once

namespace editor {

constexpr const char RECOVERY_FILE_NAME[] = "GLIMMORE.REC";

// Make mode is entered or left (a quit unwinding out of it leaves it active).
void set_make_mode_active(bool active);
bool make_mode_active();

// The cell whose event menu is open, its record being edited in the place
// buffer (-1 for none). The recovery file takes that record as the menu's
// leave would store it, so closing the window there loses none of it.
void set_open_event_cell(int cell);

// Part of the program's end: writes the recovery file when make mode is
// active and edit_changed is 1, and names it on standard error. True when
// the file was written.
bool write_recovery_file();

} // namespace editor
