// A small but complete game to lay fuzz inputs over, so that a run reaches
// the deep states (shops, training, fights, talk, events) whatever the input
// breaks: the shop world of the tests (support/shop_world.h) with a fourth
// place and someone to meet. Columns and rows from 0:
//
//   (0,0) 마을, the start; a 도깨비 stands here  --  (1,0) 상점: 칼 and 약초
//     |                                                |
//   (0,1) 수련소: centre B, subject 춤            --  (1,1) 샘터: once, money and a 약초
#pragma once

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

#include "common/johab.h"
#include "data/data_file.h"
#include "data/globals.h"
#include "program_run.h"
#include "support/shop_world.h"

namespace fuzz_run {

using test_support::HERB;
using test_support::KNIFE;

inline std::string build_base_game() {
    auto jo = [](std::string_view utf8) { return common::utf8_to_johab(utf8); };
    auto place = test_support::world_place;
    clear_work_folder();
    reset_program_state();
    data::load_data_file(); // the program's own defaults
    data::load_definitions();
    data::DefinitionArea& d = data::definitions;
    d.game_title.assign("X"); // no title animation: every run gets to play at once
    test_support::build_shop_world();
    d.map_cells[place(1, 1)] = 1;
    d.place_names[place(1, 1)].assign(jo("샘터"));
    d.hero_name.assign(jo("길동"));
    d.enemy_names[0].assign(jo("도깨비"));
    d.enemy_count[0] = 1;
    d.enemy_placements[0] = {1, 1, 1, 0, 0};
    d.enemy_strength[0] = 1;
    d.enemy_stamina[0] = 3;
    d.enemy_money[0] = 25;
    // It leaves nothing behind: the line that tells of a find flickers
    // every letter 200 times, a third of a whole tour. The seed
    // corpus/play/enemy_drops_a_herb lays the drop over the game.
    d.enemy_talk[0][0].assign(jo("이 마을은 내 것이다."));
    d.enemy_switch_on_talk[0] = 6;
    d.game_speeds[data::SPEED_HIT_RATIO] = 1;
    d.game_speeds[data::SPEED_ENEMY_MOVE] = 50;
    d.game_speeds[data::SPEED_ENEMY_ACTION] = 9999;
    d.game_speeds[data::SPEED_ENEMY_RESPAWN] = 200;
    d.game_speeds[data::SPEED_FIGHT_PICKING] = 9999;
    d.ending_lines[0].assign(jo("모험은 끝났다."));
    data::load_place(place(1, 1));
    data::PlaceRecord& spring = data::place_buffer;
    spring.talk_lines[0].assign(jo("맑은 샘물이 솟는다."));
    spring.gain_money = 50;
    spring.items_obtained[0] = HERB;
    spring.switches_on[0] = 5;
    spring.event_once = 1;
    data::store_place(place(1, 1));
    data::store_definitions();
    std::string image(reinterpret_cast<const char*>(&data::data_image), sizeof data::data_image);
    clear_work_folder();
    return image;
}

// The base game, built once (in the working folder, which it enters).
inline const std::string& base_game() {
    enter_work_folder();
    static const std::string image = build_base_game();
    return image;
}

// The working folder emptied but for `game` as the data file.
inline void start_on(const std::string& game) {
    enter_work_folder();
    clear_work_folder("glimmore.dat");
    overwrite_file("glimmore.dat", game);
}

// An input as patches over the base game: each is a 3-byte offset (taken
// modulo the file's size), a length byte and that many bytes, so a short
// input can change any part of the file while the rest stays a good game.
// The game is built in one buffer kept for the next input.
inline std::string& patched_game(const uint8_t* data, size_t size) {
    static std::string image;
    image = base_game();
    size_t i = 0;
    while (i + 4 <= size) {
        size_t at = (size_t{data[i]} << 16 | size_t{data[i + 1]} << 8 | data[i + 2]) % image.size();
        size_t n = data[i + 3];
        i += 4;
        n = std::min({n, size - i, image.size() - at});
        std::memcpy(image.data() + at, data + i, n);
        i += n;
    }
    return image;
}

} // namespace fuzz_run
