// The fifteen command words the player types in play mode.
#pragma once

#include "data/counts.h"

namespace editor {

// What each word does, as the form labels it, and the word an empty one gets.
extern const char* const COMMAND_LABELS[data::COMMAND_WORD_COUNT];
extern const char* const DEFAULT_COMMAND_WORDS[data::COMMAND_WORD_COUNT];

} // namespace editor
