/*
 * Alternates between the menu and the two modes: a chosen mode runs to its end, then the loop
 * draws the frame and the menu again. Both modes work on the data held in memory, so
 * load_game_data comes before either. The menu opens on main_menu_choice, which the shell's reset
 * puts back to 0.
 */
#include "shell/main_menu.h"

#include "common/johab.h"
#include "data/data_file.h"
#include "editor/run_editor.h"
#include "play/run_play.h"
#include "widgets/screen_frame.h"
#include "widgets/vertical_menu.h"

namespace shell {

using namespace common::literals;

namespace {

constexpr auto PLAY_TEXT = "게임 실행하기"_jo;
constexpr auto MAKE_TEXT = "게임 만들기"_jo;
constexpr auto QUIT_TEXT = "그만하기"_jo;
constexpr auto DEDICATION_TEXT = "작은 이야기를 짓는 모든 이에게"_jo;

} // namespace

void load_game_data() {
    data::load_data_file();
    data::load_definitions();
}

const char* const MAIN_MENU_ITEMS[MAIN_MENU_COUNT] = {PLAY_TEXT, MAKE_TEXT, QUIT_TEXT};
const char* const DEDICATION = DEDICATION_TEXT;

int16_t main_menu_choice = 0;

void run_main_menu() {
    static const char* const frame[] = {DEDICATION, ""};
    for (;;) {
        widgets::draw_screen_frame(frame);
        switch (widgets::vertical_menu(200, 200, 400, MAIN_MENU_ITEMS, MAIN_MENU_COUNT,
                                       main_menu_choice)) {
        case MAIN_MENU_PLAY:
            load_game_data();
            play::run_play();
            break;
        case MAIN_MENU_MAKE:
            load_game_data();
            editor::run_editor();
            break;
        // Quit lands here, and so does a result that names no item, which ends the loop too.
        default:
            return;
        }
    }
}

} // namespace shell
