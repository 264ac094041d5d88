// Every test starts from the program's state at load: each function resets
// the layer it names and every layer below it, top first. A test folder
// calls the one for its own layer and then starts what its tests need.
#pragma once

#include "common/reset_state.h"
#include "console/reset_state.h"
#include "data/reset_state.h"
#include "editor/reset_state.h"
#include "gfx/reset_state.h"
#include "input/reset_state.h"
#include "pictures/reset_state.h"
#include "platform/host/reset_state.h"
#include "play/reset_state.h"
#include "shell/reset_state.h"
#include "widgets/reset_state.h"

namespace test_support {

inline void reset_through_common() {
    common::reset_state();
}
inline void reset_through_platform() {
    platform::reset_state();
    reset_through_common();
}
inline void reset_through_gfx() {
    gfx::reset_state();
    reset_through_platform();
}
inline void reset_through_console() {
    console::reset_state();
    reset_through_gfx();
}
inline void reset_through_input() {
    input::reset_state();
    reset_through_console();
}
inline void reset_through_widgets() {
    widgets::reset_state();
    reset_through_input();
}
inline void reset_through_data() {
    data::reset_state();
    reset_through_platform();
}
inline void reset_through_pictures() {
    pictures::reset_state();
    data::reset_state();
    reset_through_widgets();
}
inline void reset_through_play() {
    play::reset_state();
    reset_through_pictures();
}
inline void reset_through_editor() {
    editor::reset_state();
    reset_through_pictures();
}
// The author tools keep no state of their own between calls.
inline void reset_through_tool() {
    reset_through_pictures();
}
inline void reset_through_shell() {
    shell::reset_state();
}
inline void reset_through_scenario() {
    shell::reset_state();
}

} // namespace test_support
