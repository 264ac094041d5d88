#include "shell/reset_state.h"

#include "common/reset_state.h"
#include "console/reset_state.h"
#include "data/reset_state.h"
#include "editor/reset_state.h"
#include "gfx/reset_state.h"
#include "input/reset_state.h"
#include "pictures/reset_state.h"
#include "platform/host/reset_state.h"
#include "play/reset_state.h"
#include "shell/main_menu.h"
#include "widgets/reset_state.h"

namespace shell {

void reset_state() {
    main_menu_choice = 0;
    editor::reset_state();
    play::reset_state();
    pictures::reset_state();
    data::reset_state();
    widgets::reset_state();
    input::reset_state();
    console::reset_state();
    gfx::reset_state();
    platform::reset_state();
    common::reset_state();
}

} // namespace shell
