#include "play/save_games.h"

#include <algorithm>
#include <cstring>

#include "common/banner.h"
#include "common/random.h"
#include "console/text_window.h"
#include "data/data_file.h"
#include "data/globals.h"
#include "data/limits.h"
#include "data/lookups.h"
#include "data/save_game_file.h"
#include "platform/host/clock.h"
#include "play/command_words.h"
#include "play/exits.h"
#include "play/johab_text.h"
#include "play/place_view.h"
#include "play/play_screen.h"
#include "play/runtime_state.h"
#include "widgets/file_dialog.h"
#include "widgets/text_field.h"

namespace play {

using common::literals::operator""_jo;

namespace {

void idle() {}

// srand(time(NULL)), or the --seed value when one was given, so that a
// scripted run repeats exactly.
void seed_random() {
    common::srand(platform::random_seed());
}

// A starting number of 0 or less becomes 1.
int32_t at_least_one(const common::le32& v) {
    return v.get() <= 0 ? 1 : v.get();
}

int clamp_to_map(int v) {
    return std::clamp(v, 0, data::MAP_SIZE - 1);
}

} // namespace

void set_up_new_game() {
    data::PlayState& s = data::play_state;
    const data::DefinitionArea& d = data::definitions;
    std::memset(&s, 0, sizeof s);
    for (int k = 0; k < data::ENEMY_INSTANCE_COUNT; ++k) {
        const data::EnemyPlacement& p = d.enemy_placements[k];
        data::EnemyState& e = s.enemies[k];
        // Kind + 1 becomes the kind, 1-based positions 0-based, 0 gives -1.
        e.kind = static_cast<int8_t>(p.kind - 1);
        e.column = static_cast<int8_t>(p.column - 1);
        e.row = static_cast<int8_t>(p.row - 1);
        e.alive = 1;
        e.spare = p.spare;
    }
    s.column = d.hero_start_cell[0].get() - 1;
    s.row = d.hero_start_cell[1].get() - 1;
    s.place = s.column.get() + data::MAP_SIZE * s.row.get();
    s.strength = at_least_one(d.hero_start_stats[data::STAT_STRENGTH]);
    s.agility = at_least_one(d.hero_start_stats[data::STAT_AGILITY]);
    s.defence = at_least_one(d.hero_start_stats[data::STAT_DEFENCE]);
    s.stamina_limit = at_least_one(d.hero_start_stats[data::STAT_STAMINA_LIMIT]);
    s.money = at_least_one(d.hero_start_stats[data::STAT_MONEY]);
    s.stamina = s.stamina_limit.get();
    s.satiety = data::SATIETY_FULL;
}

void place_hero_on_map() {
    data::PlayState& s = data::play_state;
    const int column = s.column.get(), row = s.row.get();
    const bool on_map = data::cell_on_map(column, row);
    s.column = clamp_to_map(column);
    s.row = clamp_to_map(row);
    if (!on_map || !data::place_index(s.place.getu())) {
        s.place = s.column.get() + data::MAP_SIZE * s.row.get();
    }
}

void start_game(int restored, const StartCell* at) {
    game_cleared = false;
    game_over = false;
    seed_random();
    draw_play_screen();
    console::set_window_cells(MESSAGE_LEFT, MESSAGE_TOP, MESSAGE_RIGHT, MESSAGE_BOTTOM);
    data::load_definitions();
    // Done on every start, restores included, so that reloading the
    // definitions never leaves the prompt with empty command words.
    fill_default_command_words(data::definitions);
    if (restored == NEW_GAME) set_up_new_game();
    if (restored == NEW_GAME && at) {
        data::play_state.column = at->column;
        data::play_state.row = at->row;
        data::play_state.place = at->column + data::MAP_SIZE * at->row;
    }
    place_hero_on_map();
    show_status_values();
    console::goto_cell(1, 21);
    widgets::put_field_cell(22, 11, 14, 0, common::PROGRAM_BANNER, 26);
}

constexpr auto SAVE_FAILED_TEXT = "저장하지 못했슴..\n\n"_jo;
const char* const SAVE_FAILED_MESSAGE = SAVE_FAILED_TEXT;

void save_game() {
    console::push_window(1, 1, 80, 30);
    const int16_t key = widgets::ask_save_name(idle, 20, 10, std::span<char>(save_path), ".SAV");
    console::pop_window();
    if (key != 13) return;
    // A player told the game is saved would quit without it: a save that
    // was not written (the name is a folder, the disk is full) says so.
    if (!data::write_play_state_file(save_path)) {
        console::console_puts(SAVE_FAILED_MESSAGE);
        return;
    }
    console::console_puts("현재 내용을 저장했슴..\n\n"_jo);
}

void restore_game() {
    console::push_window(1, 1, 80, 30);
    const int16_t key = widgets::file_picker(idle, 20, 10, "*.SAV", std::span<char>(save_path));
    console::pop_window();
    if (key != 13) return;
    data::read_play_state_file(save_path);
    console::console_puts("저장되었던 내용을 읽어왔슴..\n\n"_jo);
    draw_play_screen();
    start_game(RESTORED_GAME);
    compute_exits();
    show_place();
}

} // namespace play
