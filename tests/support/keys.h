// Keys for tests: console key codes as key words, key-script text straight
// into the keyboard buffer, and key scripts that feed the program only when
// it asks for a key, as a headless run does.
#pragma once

#include <initializer_list>
#include <string_view>

#include "platform/host/keyboard.h"

namespace test_support {

// A console key code as the keyboard buffer holds it: a character code, or
// 256 + scan code for an extended key.
platform::KeyPress key_word(int code);
void push_keys(std::initializer_list<int> codes);
void push_text(std::string_view text); // one key per byte

// Keys in the notation of the headless key script, straight into the buffer
// (for code that does not flush it; at most 15). A bad token fails the test.
void type(std::string_view script);

// Thrown when the program asks for a key after the script is used up.
struct ScriptEnded {};

// From now on keys come from `script` on virtual time and enter only when
// the program asks for one; at its end the next request throws ScriptEnded.
// A bad token fails the test. The next test starts without it (the reset
// before each test stops it).
void start_script(std::string_view script);

} // namespace test_support
