// Play mode on a key script: keys enter only when the program waits for
// one and time is virtual, as in a headless run, so screens that empty the
// keyboard before they ask for a key can be driven from a test.
#pragma once

#include <string_view>

#include "play_fixture.h"

namespace play_test {

class ScriptedPlayTest : public PlayTest {
  protected:
    static void keys(std::string_view script) { start_script(script); }
};

} // namespace play_test
