// Korean particles chosen by the word they follow: 을/를, 이/가, 은/는 and
// 으로/로 depend on whether the word's last sound ends in a consonant, read
// from its last Hangul syllable or, for a number, from how it is spoken.
#pragma once

#include <string>
#include <string_view>

namespace tool {

enum class Particle { object, subject, topic, towards };

// The word (UTF-8) with its particle: "열쇠" + object is "열쇠를", "7" +
// subject "7이", "(3,1)" + subject "(3,1)이". Closing quotes and brackets
// are looked through; a word ending in neither Hangul nor a digit gets both
// forms, "을(를)".
std::string with_particle(std::string_view word, Particle particle);

} // namespace tool
