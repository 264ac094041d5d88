// The 2-beolsik combination rules: doubled initials, joined vowels, finals
// of consonants, compound finals and how a final splits before a vowel.
// Lookups give 0 for a pair that does not combine.
#pragma once

#include <cstdint>

namespace input {

// ㄱㄱ -> ㄲ and the like, on a lone initial.
uint8_t double_initial(uint8_t initial, uint8_t typed);
// ㅏㅣ -> ㅐ, ㅗㅏ -> ㅘ ...: the extended vowels first, then the compounds.
uint8_t join_vowels(uint8_t vowel, uint8_t typed);
// The final of the same letter as an initial; NO_FINAL for ㄸ ㅃ ㅉ.
uint8_t final_of(uint8_t initial);
// A final followed by a typed consonant: ㄹ + ㄱ -> ㄺ ...
uint8_t compound_final(uint8_t final, uint8_t typed);

// A final before a vowel: the part that stays (NO_FINAL when the whole final
// moves) and the initial that moves on to the next syllable.
struct FinalSplit {
    uint8_t stays;
    uint8_t moves;
};
FinalSplit split_final(uint8_t final);

} // namespace input
