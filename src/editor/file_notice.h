// A file that could not be written is told on the screen the author is
// looking at: a red panel with the message, held for a moment. It takes no
// key, so whatever the author types next still goes where it would have.
#pragma once

namespace editor {

// message: Johab text of at most 40 cells.
void show_file_notice(const char* message);

// The messages, so that tests look for the same texts.
extern const char* const SAVE_FAILED_NOTICE;
extern const char* const BACKUP_FAILED_NOTICE;
extern const char* const RECOVERY_WRITTEN_NOTICE;
extern const char* const RECOVERY_FAILED_NOTICE;

} // namespace editor
