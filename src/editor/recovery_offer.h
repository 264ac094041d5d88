// Entering make mode: the working folder is checked for writing before any
// work is done, and a recovery file left by an earlier run is offered back.
#pragma once

#include <string>

#include "data/image_differences.h"

namespace editor {

// When glimmore.dat or its folder cannot be written, says so on the screen
// (and on standard error, with the system's reason) and sends recovery
// files to the per-user folder; false then.
bool check_working_folder();

// A waiting recovery file: asks whether to continue from it (it becomes the
// work in memory, unsaved) or set it aside. Nothing when there is none.
void offer_recovery();

// The lines under the question: when the recovery file was written, and a
// count by kind of what it changes (or that it changes nothing).
std::string when_written_text(const std::string& written);
std::string differences_text(const data::ImageDifferences& d);

// The texts, so tests look for the same.
extern const char* const UNWRITABLE_NOTICE;
extern const char* const NO_HOME_NOTICE;
extern const char* const RECOVERY_QUESTION;
extern const char* const RECOVERY_ANSWERS[2];
extern const char* const RECOVERY_SET_ASIDE_NOTICE;
extern const char* const RECOVERY_UNREADABLE_NOTICE;
extern const char* const RECOVERY_NOT_SET_ASIDE_NOTICE;

} // namespace editor
