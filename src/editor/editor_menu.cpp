#include "editor/editor_menu.h"

#include "common/johab.h"
#include "console/text_window.h"
#include "data/data_file.h"
#include "editor/editor_screens.h"
#include "editor/editor_state.h"
#include "editor/file_notice.h"
#include "editor/recovery_file.h"
#include "widgets/boxes.h"
#include "widgets/colours.h"
#include "widgets/scrolling_list.h"
#include "widgets/vertical_menu.h"

namespace editor {

using namespace common::literals;

namespace {

constexpr auto MAP_TEXT = "맵 만들기"_jo;
constexpr auto ITEMS_TEXT = "아이템 만들기"_jo;
constexpr auto ENEMIES_TEXT = "적 만들기"_jo;
constexpr auto MAP_EVENTS_TEXT = "맵 이벤트 만들기"_jo;
constexpr auto ENEMY_EVENTS_TEXT = "* 적 이벤트 만들기"_jo;
constexpr auto HERO_TEXT = "구성/주인공 만들기"_jo;
constexpr auto TITLE_TEXT = "타이틀 & 엔딩구성"_jo;
constexpr auto TRAINING_TEXT = "수련원 만들기"_jo;
constexpr auto PICTURES_TEXT = "아이템 그림 편집"_jo;
constexpr auto COMMANDS_TEXT = "명령어 만들기"_jo;
constexpr auto SAVE_TEXT = "저장하기"_jo;
constexpr auto LEAVE_TEXT = "그만하기"_jo;

constexpr auto SAVE_AND_LEAVE_TEXT = " 저장하고  그만하기 "_jo;
constexpr auto LEAVE_UNSAVED_TEXT = " 저장않고  그만하기 "_jo;
constexpr int8_t LEAVE_UNSAVED = 1;

// Runs one entry; false when the menu is to end.
bool run_entry(int16_t entry) {
    switch (entry) {
    case MENU_MAP:
        run_map_editor();
        break;
    case MENU_ITEMS:
        run_item_editor();
        break;
    case MENU_ENEMIES:
        run_enemy_editor();
        break;
    case MENU_MAP_EVENTS:
        run_map_event_editor();
        break;
    case MENU_HERO:
        run_hero_editor();
        break;
    case MENU_TITLE:
        run_title_editor();
        break;
    case MENU_TRAINING:
        run_training_editor();
        break;
    case MENU_PICTURES:
        run_picture_editor();
        break;
    case MENU_COMMANDS:
        run_command_editor();
        break;
    case MENU_SAVE:
        save_definitions();
        break;
    case MENU_LEAVE:
        leave_make_mode();
        return false;
    default:
        break; // the enemy events entry
    }
    return true;
}

} // namespace

const char* const EDITOR_MENU_ITEMS[EDITOR_MENU_COUNT] = {
    MAP_TEXT,   ITEMS_TEXT,    ENEMIES_TEXT,  MAP_EVENTS_TEXT, ENEMY_EVENTS_TEXT, HERO_TEXT,
    TITLE_TEXT, TRAINING_TEXT, PICTURES_TEXT, COMMANDS_TEXT,   SAVE_TEXT,         LEAVE_TEXT};
const char* const LEAVE_ANSWERS[2] = {SAVE_AND_LEAVE_TEXT, LEAVE_UNSAVED_TEXT};

void save_definitions() {
    data::store_definitions();
    // A file that could not be written (removed, or not open for update)
    // leaves the work marked unsaved, so leaving still asks.
    if (data::save_data_file()) {
        edit_changed = 0;
        remove_continued_recovery_file();
    } else
        show_file_notice(SAVE_FAILED_NOTICE);
}

void leave_make_mode() {
    if (edit_changed != 1) return;
    widgets::draw_panel(216, 376, 392, 424, 4);
    if (widgets::scrolling_list(29, 25, 14, 4, 4, 14, 1, 2, LEAVE_ANSWERS) == LEAVE_UNSAVED) return;
    save_definitions(); // ESC and DEL save too: work is not lost by a stray key
    // Work the data file would not take goes to the recovery file instead,
    // named, as it is not always GLIMMORE.REC in this folder.
    keep_unsaved_work();
}

void run_editor_menu() {
    bool running = true;
    while (running) {
        widgets::set_colours(15, 0);
        console::clear_window();
        const int16_t entry = widgets::vertical_menu(200, 2, 400, EDITOR_MENU_ITEMS,
                                                     EDITOR_MENU_COUNT, editor_menu_cursor);
        running = run_entry(entry);
    }
}

} // namespace editor
