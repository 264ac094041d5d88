// Composing jamo into syllables as they are typed. A typed jamo either
// changes the open syllable or, when it cannot join it, starts the next
// syllable; Backspace walks back through the recorded states.
#pragma once

#include <cstdint>

#include "input/jamo.h"

namespace input {

constexpr int UNDO_ENTRIES = 8;

struct UndoHistory {
    JamoSyllable entries[UNDO_ENTRIES];
    int16_t depth = 0; // 0..7
};

// Shared by every Hangul input of the program.
extern JamoSyllable composition; // the syllable being typed
extern int16_t hangul_mode;      // 1: letter keys give jamo; 0: themselves
extern UndoHistory undo_history;

// Add a typed jamo to the syllable s; a jamo that does not fit goes into
// next (which the caller passes empty), completing s.
void add_consonant(uint8_t consonant, JamoSyllable& s, JamoSyllable& next);
void add_vowel(uint8_t vowel, JamoSyllable& s, JamoSyllable& next);
// Either of the two by the jamo's kind; returns next (empty when the jamo
// joined s).
JamoSyllable add_jamo_to(uint8_t jamo, JamoSyllable& s);

// Records the states after one jamo key, for undo_step.
void record_step(const JamoSyllable& s, const JamoSyllable& next);
// The state before the last recorded one, or the empty syllable.
void undo_step(JamoSyllable& s);

} // namespace input
