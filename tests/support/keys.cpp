/*
 * Turns console codes, raw bytes and key-script text into platform key presses; the push functions
 * and type fill the buffer at once, while start_script hands its script to the platform to feed.
 */
#include "support/keys.h"

#include <gtest/gtest.h>

#include "platform/host/host.h"
#include "platform/host/key_script.h"

namespace test_support {

platform::KeyPress key_word(int code) {
    // The scan code goes in the high byte over a zero character byte: 256 + 72 becomes 0x4800.
    if (code >= 256) return {static_cast<uint16_t>((code - 256) << 8), 0, true};
    return {static_cast<uint16_t>(code), 0, true};
}

void push_keys(std::initializer_list<int> codes) {
    for (int c : codes) platform::push_key(key_word(c));
}

void push_text(std::string_view text) {
    for (unsigned char c : text) platform::push_key(key_word(c));
}

void type(std::string_view script) {
    platform::ScriptParse p = platform::parse_key_script(script);
    ASSERT_EQ(p.bad_token, "") << script;
    for (const auto& e : p.events) platform::push_key(e.key);
}

void start_script(std::string_view script) {
    ASSERT_TRUE(platform::start_test_script(script, [] { throw ScriptEnded{}; })) << script;
}

} // namespace test_support
