/*
 * Tells the author on screen how a file write went and puts unsaved work into the recovery file.
 * keep_unsaved_work writes first, then builds the message from the outcome and the file's name;
 * show_file_notice draws it and blocks until the hold time is over.
 */
#include "editor/file_notice.h"

#include <cstring>

#include "common/johab.h"
#include "console/text_window.h"
#include "editor/editor_state.h"
#include "editor/recovery_file.h"
#include "platform/host/clock.h"
#include "widgets/beep.h"
#include "widgets/boxes.h"
#include "widgets/colours.h"

namespace editor {

using namespace common::literals;

namespace {

constexpr auto SAVE_FAILED_TEXT = "glimmore.dat 에 저장하지 못했슴"_jo;
constexpr auto BACKUP_FAILED_TEXT = "glimmore.bak 을 만들지 못했슴"_jo;
// The recovery file's name in a notice: 18 cells at most.
constexpr size_t NAME_ROOM = 18;

constexpr unsigned HOLD_MS = 2000;
constexpr int LEFT = 144, TOP = 432, RIGHT = 496, BOTTOM = 472;

} // namespace

const char* const SAVE_FAILED_NOTICE = SAVE_FAILED_TEXT;
const char* const BACKUP_FAILED_NOTICE = BACKUP_FAILED_TEXT;

std::string recovery_notice(bool written, const std::string& file) {
    // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole string is the name.
    std::string name = file.substr(file.rfind('/') + 1);
    // A 20-byte name becomes two dots and its last 16 bytes, 18 in all.
    if (name.size() > NAME_ROOM) name = ".." + name.substr(name.size() - (NAME_ROOM - 2));
    return common::utf8_to_johab(written ? "바뀐 내용은 " + name + " 에 남겼슴"
                                         : name + " 에도 남기지 못했슴");
}

void keep_unsaved_work() {
    if (!make_mode_active() || edit_changed != 1) return;
    const bool kept = write_recovery_file();
    show_file_notice(recovery_notice(kept, last_recovery_file()).c_str());
}

void show_file_notice(const char* message) {
    widgets::save_and_set_colours(15, 4);
    widgets::draw_panel(LEFT, TOP, RIGHT, BOTTOM, 4);
    // A cell per byte (a Hangul syllable is two of each); centred on the screen.
    const int cells = static_cast<int>(std::strlen(message));
    // A 30-byte message gives 41 - 15 = 26 for the column.
    console::put_text_cell(-(41 - cells / 2), -29, message);
    widgets::beep(440, 200);
    platform::delay_ms(HOLD_MS);
    widgets::restore_colours();
}

} // namespace editor
