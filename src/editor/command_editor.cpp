/*
 * Runs the form on which the author sets the words for the game's commands. A label, a default
 * word and an entry of command_words belong together by index alone, so the two tables and the
 * stored array must keep one order. Blank words are filled in first; then each row is printed and
 * its field edited in turn, directly in the definitions.
 */
#include "editor/command_editor.h"

#include "common/johab.h"
#include "console/text_window.h"
#include "data/globals.h"
#include "editor/editor_screens.h"
#include "editor/editor_state.h"
#include "editor/field_text.h"
#include "widgets/colours.h"
#include "widgets/screen_frame.h"

namespace editor {

using namespace common::literals;

namespace {

constexpr auto TITLE = "명령어 만들기"_jo;
constexpr auto HELP = "각 항목에 순서대로 기입하여 주십시요"_jo;

constexpr auto EAST_LABEL = "동쪽으로 이동"_jo;
constexpr auto WEST_LABEL = "서쪽으로 이동"_jo;
constexpr auto SOUTH_LABEL = "남쪽으로 이동"_jo;
constexpr auto NORTH_LABEL = "북쪽으로 이동"_jo;
constexpr auto SAVE_LABEL = "저장하기(세이브)"_jo;
constexpr auto LOAD_LABEL = "불러오기(로드)"_jo;
constexpr auto USE_LABEL = "상점/수련소 를 이용"_jo;
constexpr auto QUIT1_LABEL = "게임 그만하기(1)"_jo;
constexpr auto QUIT2_LABEL = "게임 그만하기(2)"_jo;
constexpr auto EAT_LABEL = "먹기"_jo;
constexpr auto EQUIP_LABEL = "무장하기"_jo;
constexpr auto BREAK_LABEL = "아이템 부수기"_jo;
constexpr auto TALK_LABEL = "대화하기"_jo;
constexpr auto FIGHT_LABEL = "싸우기"_jo;
constexpr auto STATUS_LABEL = "상황보기"_jo;

constexpr auto EAST_WORD = "동"_jo;
constexpr auto WEST_WORD = "서"_jo;
constexpr auto SOUTH_WORD = "남"_jo;
constexpr auto NORTH_WORD = "북"_jo;
constexpr auto SAVE_WORD = "저장"_jo;
constexpr auto LOAD_WORD = "부름"_jo;
constexpr auto USE_WORD = "이용"_jo;
constexpr auto QUIT1_WORD = "그만"_jo;
constexpr auto QUIT2_WORD = "끝"_jo;
constexpr auto EAT_WORD = "먹어"_jo;
constexpr auto EQUIP_WORD = "무장"_jo;
constexpr auto BREAK_WORD = "부숴"_jo;
constexpr auto TALK_WORD = "대화"_jo;
constexpr auto FIGHT_WORD = "전투"_jo;
constexpr auto STATUS_WORD = "봐"_jo;

// A label is padded to 19 bytes and followed by a colon, so it covers columns 2 to 21 and the
// field starts after one blank. The longest label, USE_LABEL, is exactly 19 bytes in Johab; a
// longer one would push the colon towards the field.
constexpr int LABEL_COL = 2;
constexpr int WORD_COL = 23;
constexpr int FIRST_ROW = 9;
constexpr int WORD_LENGTH = 10;

} // namespace

const char* const COMMAND_LABELS[data::COMMAND_WORD_COUNT] = {
    EAST_LABEL,  WEST_LABEL,  SOUTH_LABEL, NORTH_LABEL, SAVE_LABEL,
    LOAD_LABEL,  USE_LABEL,   QUIT1_LABEL, QUIT2_LABEL, EAT_LABEL,
    EQUIP_LABEL, BREAK_LABEL, TALK_LABEL,  FIGHT_LABEL, STATUS_LABEL};
const char* const DEFAULT_COMMAND_WORDS[data::COMMAND_WORD_COUNT] = {
    EAST_WORD,  WEST_WORD, SOUTH_WORD, NORTH_WORD, SAVE_WORD, LOAD_WORD,  USE_WORD,   QUIT1_WORD,
    QUIT2_WORD, EAT_WORD,  EQUIP_WORD, BREAK_WORD, TALK_WORD, FIGHT_WORD, STATUS_WORD};

void run_command_editor() {
    // Set before anything is typed, since the loop below may already change the definitions by
    // filling in blanks.
    edit_changed = 1;
    auto& words = data::definitions.command_words;
    // The fill runs once per visit, so a word emptied on the form stays empty until the form is
    // next opened.
    for (int i = 0; i < data::COMMAND_WORD_COUNT; ++i)
        if (words[i].empty()) words[i].assign(DEFAULT_COMMAND_WORDS[i]);
    static const char* const frame[] = {TITLE, HELP, ""};
    widgets::draw_screen_frame(frame);
    widgets::save_and_set_colours(15, 1);
    for (int i = 0; i < data::COMMAND_WORD_COUNT; ++i) {
        console::console_printf_cell(LABEL_COL, FIRST_ROW + i, "%19s:", COMMAND_LABELS[i]);
        edit_text_field(WORD_COL, FIRST_ROW + i, 15, 1, words[i], WORD_LENGTH, true);
    }
    widgets::restore_colours();
}

} // namespace editor
