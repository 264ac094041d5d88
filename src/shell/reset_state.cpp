/*
 * Puts the menu's remembered choice back to the first item.
 */
#include "shell/reset_state.h"

#include "shell/main_menu.h"

namespace shell {

void reset_state() {
    main_menu_choice = 0;
}

} // namespace shell
