// Play mode on a key script: keys enter only when the program waits for
// one and time is virtual, as in a headless run, so screens that empty the
// keyboard before they ask for a key can be driven from a test.
#pragma once

#include <string_view>

#include "platform/host.h"
#include "play_fixture.h"

namespace play_test {

// Thrown when the program asks for a key after the script is used up.
struct ScriptEnded {};

class ScriptedPlayTest : public PlayTest {
  protected:
    void TearDown() override {
        platform::stop_test_script();
        PlayTest::TearDown();
    }
    static void keys(std::string_view script) {
        ASSERT_TRUE(platform::start_test_script(script, [] { throw ScriptEnded{}; })) << script;
    }
};

} // namespace play_test
