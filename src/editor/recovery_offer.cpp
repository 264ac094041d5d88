#include "editor/recovery_offer.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "common/johab.h"
#include "console/text_window.h"
#include "data/data_file.h"
#include "data/globals.h"
#include "data/image_differences.h"
#include "editor/editor_state.h"
#include "editor/file_notice.h"
#include "editor/recovery_file.h"
#include "platform/files/dos_files.h"
#include "platform/os/folders.h"
#include "widgets/boxes.h"
#include "widgets/colours.h"
#include "widgets/scrolling_list.h"

namespace editor {

using namespace common::literals;

namespace {

constexpr auto UNWRITABLE_TEXT = "이 폴더에는 저장할 수 없슴"_jo;
constexpr auto NO_HOME_TEXT = "홈 폴더가 없어 작업은 이 폴더에 남김"_jo;
constexpr auto QUESTION_TEXT = "저장하지 않은 작업이 남아 있슴"_jo;
constexpr auto CONTINUE_TEXT = " 남은 작업 이어가기 "_jo;
constexpr auto SET_ASIDE_TEXT = " 남은 작업 따로두기 "_jo;
constexpr auto SET_ASIDE_DONE_TEXT = "남은 작업은 따로 두었슴"_jo;
constexpr auto UNREADABLE_TEXT = "남은 작업을 읽지 못했슴"_jo;
constexpr auto NOT_SET_ASIDE_TEXT = "남은 작업을 따로 두지 못했슴"_jo;
constexpr int8_t CONTINUE = 0;

// A notice holds 40 cells: the folder is shortened with ~ for the home
// folder, and from the left when still too long.
std::string short_folder(std::string folder, size_t room) {
    const std::string home = platform::os::home_folder();
    if (!home.empty() && folder.rfind(home, 0) == 0) folder = "~" + folder.substr(home.size());
    if (folder.size() > room) folder = ".." + folder.substr(folder.size() - (room - 2));
    return folder;
}

} // namespace

const char* const UNWRITABLE_NOTICE = UNWRITABLE_TEXT;
const char* const NO_HOME_NOTICE = NO_HOME_TEXT;
const char* const RECOVERY_QUESTION = QUESTION_TEXT;
const char* const RECOVERY_ANSWERS[2] = {CONTINUE_TEXT, SET_ASIDE_TEXT};
const char* const RECOVERY_SET_ASIDE_NOTICE = SET_ASIDE_DONE_TEXT;
const char* const RECOVERY_UNREADABLE_NOTICE = UNREADABLE_TEXT;
const char* const RECOVERY_NOT_SET_ASIDE_NOTICE = NOT_SET_ASIDE_TEXT;

bool check_working_folder() {
    const std::string why = platform::write_problem(data::DATA_FILE_NAME);
    const std::string folder = why.empty() ? std::string() : per_user_recovery_folder();
    use_per_user_recovery_folder(!folder.empty());
    if (why.empty()) return true;
    if (folder.empty()) {
        // Without a home folder there is no folder of the user's own to
        // turn to (a shared one like /tmp is every user's to read and
        // replace): the work stays in this folder, as far as it can be kept.
        std::fprintf(stderr,
                     "glimmore: %s cannot be saved here (%s), and with no home folder unsaved "
                     "work can only be kept here\n",
                     data::DATA_FILE_NAME, why.c_str());
        show_file_notice(UNWRITABLE_NOTICE);
        show_file_notice(NO_HOME_NOTICE);
        return false;
    }
    std::fprintf(stderr,
                 "glimmore: %s cannot be saved here (%s); unsaved work will be kept in %s\n",
                 data::DATA_FILE_NAME, why.c_str(), folder.c_str());
    show_file_notice(UNWRITABLE_NOTICE);
    // "작업은 FOLDER 에 남김": 16 cells besides the folder.
    const std::string where =
        common::utf8_to_johab("작업은 " + short_folder(folder, 24) + " 에 남김");
    show_file_notice(where.c_str());
    return false;
}

std::string when_written_text(const std::string& written) {
    return common::utf8_to_johab(written + " 에 남긴 작업");
}

std::string differences_text(const data::ImageDifferences& d) {
    if (d == data::ImageDifferences{}) return common::utf8_to_johab("데이터 파일과 같음");
    const std::string counts = "장소 " + std::to_string(d.places) + "  아이템 " +
                               std::to_string(d.items) + "  적 " + std::to_string(d.enemies) +
                               "  그림 " + std::to_string(d.pictures);
    return common::utf8_to_johab(counts + (d.other ? "  그 밖" : ""));
}

namespace {

// A Johab line centred on the 80 cells of the screen (a cell per byte).
void put_centred(int row, const std::string& text) {
    console::put_text_cell(41 - static_cast<int>(text.size()) / 2, row, text.c_str());
}

// The question, when the file was written and what it changes against the
// data file as loaded (a file that cannot be read whole shows neither).
void show_recovery_question() {
    widgets::save_and_set_colours(15, 4);
    widgets::draw_panel(144, 312, 496, 424, 4);
    console::put_text_cell(26, 21, QUESTION_TEXT);
    if (const auto image = read_recovery_file()) {
        const std::string written = recovery_file_written();
        if (!written.empty()) put_centred(22, when_written_text(written));
        put_centred(23, differences_text(data::count_differences(*image, data::data_image)));
    }
    widgets::restore_colours();
}

} // namespace

void offer_recovery() {
    if (pending_recovery_file().empty()) return;
    show_recovery_question();
    const int8_t answer = widgets::scrolling_list(31, 25, 14, 4, 4, 14, 1, 2, RECOVERY_ANSWERS);
    if (answer == CONTINUE) {
        if (load_recovery_file()) {
            // The work in memory is now the recovered one, not yet saved;
            // the file stays, set aside, until the author saves it.
            edit_changed = 1;
            continue_from_recovery_file(set_recovery_aside());
            return;
        }
        show_file_notice(UNREADABLE_TEXT);
    }
    // Anything else keeps the file, out of the way: nothing is lost by a stray key.
    const std::string to = set_recovery_aside();
    if (to.empty()) {
        // No free name, or the rename failed: it stays where it is and is
        // offered again next time.
        std::fprintf(stderr, "glimmore: the recovery file could not be set aside; it stays as %s\n",
                     pending_recovery_file().c_str());
        show_file_notice(NOT_SET_ASIDE_TEXT);
        return;
    }
    std::fprintf(stderr, "glimmore: the recovery file was set aside as %s\n", to.c_str());
    show_file_notice(SET_ASIDE_DONE_TEXT);
}

} // namespace editor
