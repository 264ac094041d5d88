// The games the benchmarks play, shaped on the definitions of a fresh data
// file (the program's defaults): no title screen, the hero at the top left.
//   plain      two joined places, nobody else
//   wanderers  an open 20 x 20 map with 30 wandering enemies
#pragma once

#include <cstdint>
#include <string_view>

#include "common/johab.h"
#include "data/data_file.h"
#include "data/globals.h"

namespace bench_games {

constexpr int MAP_SIDE = 20;
constexpr int WANDERERS = 30;

inline void name_field(auto& field, const char* utf8) {
    field.assign(common::utf8_to_johab(utf8));
}

inline void open_place(int column, int row) {
    const int place = column + MAP_SIDE * row;
    data::definitions.map_cells[place] = 1;
    name_field(data::definitions.place_names[place], "들판");
}

inline void shape_wanderers() {
    data::DefinitionArea& d = data::definitions;
    for (int row = 0; row < MAP_SIDE; ++row)
        for (int column = 0; column < MAP_SIDE; ++column) open_place(column, row);
    for (int k = 0; k < WANDERERS; ++k) {
        name_field(d.enemy_names[k], "도깨비");
        d.enemy_count[k] = 1;
        d.enemy_moves[k] = 1;
        d.enemy_stamina[k] = 10;
        // Spread over the map, a few of them at the hero's place.
        d.enemy_placements[k] = {static_cast<uint8_t>(k + 1),
                                 static_cast<uint8_t>(1 + (k * 7) % MAP_SIDE),
                                 static_cast<uint8_t>(1 + (k * 3) % MAP_SIDE), 0, 0};
    }
}

// Loads the defaults (the data file in the current folder is replaced) and
// shapes the game; the definitions are stored into the data image.
inline bool make_game(std::string_view kind) {
    if (kind != "plain" && kind != "wanderers") return false;
    std::remove(data::DATA_FILE_NAME);
    data::load_data_file();
    data::load_definitions();
    data::DefinitionArea& d = data::definitions;
    d.game_title.assign("X");
    name_field(d.hero_name, "길동");
    const int stats[] = {10, 5, 4, 30, 0};
    for (int i = 0; i < 5; ++i) d.hero_start_stats[i] = stats[i];
    d.hero_start_cell[0] = 1;
    d.hero_start_cell[1] = 1;
    if (kind == "plain") {
        open_place(0, 0);
        open_place(1, 0);
    } else {
        shape_wanderers();
    }
    data::store_definitions();
    return true;
}

} // namespace bench_games
