// Writes the games the window and play-loop benchmarks run:
//   make_games plain DIR      two joined places, nobody else
//   make_games wanderers DIR  an open 20 x 20 map with 30 wandering enemies
// Each game has no title screen, so choosing play in the main menu goes
// straight to the play prompt.
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "common/johab.h"
#include "data/data_file.h"
#include "data/globals.h"

namespace {

constexpr int MAP_SIDE = 20;
constexpr int WANDERERS = 30;

void name_field(auto& field, const char* utf8) {
    field.assign(common::utf8_to_johab(utf8));
}

void open_place(int column, int row) {
    const int place = column + MAP_SIDE * row;
    data::definitions.map_cells[place] = 1;
    name_field(data::definitions.place_names[place], "들판");
}

void shape_plain() {
    open_place(0, 0);
    open_place(1, 0);
}

void shape_wanderers() {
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

} // namespace

int main(int argc, char** argv) {
    if (argc != 3 ||
        (std::strcmp(argv[1], "plain") != 0 && std::strcmp(argv[1], "wanderers") != 0)) {
        std::fprintf(stderr, "usage: make_games plain|wanderers DIR\n");
        return 2;
    }
    if (::chdir(argv[2]) != 0) {
        std::perror(argv[2]);
        return 1;
    }
    std::remove(data::DATA_FILE_NAME);
    data::load_data_file(); // a fresh file with the program's defaults
    data::load_definitions();
    data::DefinitionArea& d = data::definitions;
    d.game_title.assign("X"); // no title screen
    name_field(d.hero_name, "길동");
    const int stats[] = {10, 5, 4, 30, 0};
    for (int i = 0; i < 5; ++i) d.hero_start_stats[i] = stats[i];
    d.hero_start_cell[0] = 1;
    d.hero_start_cell[1] = 1;
    if (std::strcmp(argv[1], "plain") == 0)
        shape_plain();
    else
        shape_wanderers();
    data::store_definitions();
    return data::save_data_file() ? 0 : 1;
}
