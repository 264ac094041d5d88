// A file that could not be written is told on the screen the author is
// looking at: a red panel with the message, held for a moment. It takes no
// key, so whatever the author types next still goes where it would have.
#pragma once

#include <string>

namespace editor {

// message: Johab text of at most 40 cells.
void show_file_notice(const char* message);

// The messages, so that tests look for the same texts.
extern const char* const SAVE_FAILED_NOTICE;
extern const char* const BACKUP_FAILED_NOTICE;

// After leaving with work the data file would not take: the recovery file
// that kept it (by its name, shortened to fit), or that it could not be kept.
std::string recovery_notice(bool written, const std::string& file);

// Unsaved work into the recovery file (when make mode is active with
// changes) and, when one was written or tried, the notice that tells where.
void keep_unsaved_work();

} // namespace editor
