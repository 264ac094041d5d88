#include "input/hangul_automaton.h"

#include "input/hangul_tables.h"

namespace input {

JamoSyllable composition;
int16_t hangul_mode = 1;
UndoHistory undo_history;

namespace {

void push_state(const JamoSyllable& s) {
    UndoHistory& h = undo_history;
    h.entries[h.depth] = s;
    if (h.depth < UNDO_ENTRIES - 1) ++h.depth;
}

} // namespace

void add_consonant(uint8_t consonant, JamoSyllable& s, JamoSyllable& next) {
    if (is_empty(s)) undo_history.depth = 0;
    if (!has_initial(s)) {
        // Also after a lone vowel: ㅏ then ㄱ is 가.
        s.initial = consonant;
    } else if (!has_final(s)) {
        if (!has_vowel(s)) {
            uint8_t doubled = s.initial == consonant ? double_initial(s.initial, consonant) : 0;
            if (doubled != 0)
                s.initial = doubled;
            else
                next.initial = consonant;
        } else {
            uint8_t f = final_of(consonant);
            if (f != NO_FINAL)
                s.final = f;
            else
                next.initial = consonant;
        }
    } else {
        // A final never doubles: ㄱ after a final ㄱ starts a new syllable.
        uint8_t compound = compound_final(s.final, consonant);
        if (compound != 0)
            s.final = compound;
        else
            next.initial = consonant;
    }
}

void add_vowel(uint8_t vowel, JamoSyllable& s, JamoSyllable& next) {
    if (is_empty(s)) undo_history.depth = 0;
    if (!has_vowel(s)) {
        s.vowel = vowel;
    } else if (!has_final(s)) {
        uint8_t joined = join_vowels(s.vowel, vowel);
        if (joined != 0)
            s.vowel = joined;
        else
            next.vowel = vowel;
    } else {
        // The final (or its last part) becomes the next syllable's initial.
        FinalSplit split = split_final(s.final);
        s.final = split.stays;
        next.initial = split.moves;
        next.vowel = vowel;
    }
}

JamoSyllable add_jamo_to(uint8_t jamo, JamoSyllable& s) {
    JamoSyllable next{};
    if (is_vowel(jamo))
        add_vowel(jamo, s, next);
    else
        add_consonant(jamo, s, next);
    return next;
}

void record_step(const JamoSyllable& s, const JamoSyllable& next) {
    if (is_empty(next)) {
        push_state(s);
        return;
    }
    // A new syllable begins its own history; one that took a moved final
    // first goes back to that consonant alone.
    undo_history.depth = 0;
    if (has_vowel(next)) {
        JamoSyllable without_vowel = next;
        without_vowel.vowel = NO_VOWEL;
        push_state(without_vowel);
    }
    push_state(next);
}

void undo_step(JamoSyllable& s) {
    UndoHistory& h = undo_history;
    if (h.depth > 0) --h.depth;
    s = h.depth > 0 ? h.entries[h.depth - 1] : EMPTY_SYLLABLE;
}

} // namespace input
