// The keys a player presses to type a word at the play prompt in Hangul
// mode on the 2-beolsik layout, as key-script text for the headless mode.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tool {

// The key-script text that types the Johab word: Hangul syllables by their
// jamo keys, digits, spaces and punctuation as themselves. Checked by
// composing the keys again with the program's own Hangul rules: nothing when
// they would not give the word back (a letter, which Hangul mode turns into
// a jamo, or a code with no keys).
std::optional<std::string> keys_for_word(std::string_view johab);

} // namespace tool
