#include "editor/run_editor.h"

#include "console/text_window.h"
#include "data/data_file.h"
#include "editor/edit_password_check.h"
#include "editor/editor_menu.h"
#include "editor/editor_state.h"
#include "editor/file_notice.h"
#include "editor/recovery_file.h"
#include "editor/recovery_offer.h"
#include "platform/host/host.h"
#include "widgets/colours.h"

namespace editor {

namespace {

constexpr int16_t MOST_FAILURES_ALLOWED = 3;

// The window was closed in make mode. Unsaved work gets the leave question
// first, on the screen as the close found it (the windows the interrupted
// screen had opened are closed). A second close while the question is up,
// or a key script running out, ends the program at once, the work going to
// the recovery file. Either way the program then ends.
[[noreturn]] void answer_close(int window_depth) {
    if (edit_changed == 1) {
        platform::clear_quit_request();
        while (console::window_stack_depth() > window_depth && console::pop_window() == 0) {}
        widgets::set_colours(15, 0);
        // The record of an open event menu is part of the work to save.
        if (open_event_cell() >= 0) data::store_place(open_event_cell());
        leave_make_mode();
    }
    // Saved, given up by the author's answer, or already in a recovery file.
    set_make_mode_active(false);
    throw platform::QuitRequested{true};
}

} // namespace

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
    const int depth = console::window_stack_depth();
    try {
        check_working_folder();
        offer_recovery();
        run_editor_menu();
    } catch (const platform::QuitRequested& quit) {
        if (!quit.window_close) throw;
        answer_close(depth);
    }
    set_make_mode_active(false);
    console::clear_window();
    widgets::restore_colours();
}

} // namespace editor
