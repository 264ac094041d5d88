#include "editor/run_editor.h"

#include "console/text_window.h"
#include "data/data_file.h"
#include "editor/edit_password_check.h"
#include "editor/editor_menu.h"
#include "editor/editor_state.h"
#include "editor/file_notice.h"
#include "editor/recovery_file.h"
#include "widgets/colours.h"

namespace editor {

namespace {
constexpr int16_t MOST_FAILURES_ALLOWED = 3;
}

void run_editor() {
    // Once the failures have passed the limit, even the right password is refused.
    if (check_edit_password() != 1 || password_failures > MOST_FAILURES_ALLOWED) {
        refuse_make_mode();
        return;
    }
    // A file copy, before any change; make mode is entered even when it fails.
    // A backup that could not be made is told, as the author may count on it.
    if (!data::make_backup_copy()) show_file_notice(BACKUP_FAILED_NOTICE);
    widgets::set_colours(15, 0);
    set_make_mode_active(true);
    run_editor_menu();
    set_make_mode_active(false);
    console::clear_window();
    widgets::restore_colours();
}

} // namespace editor
