// A small world to trade and train in, written into the program's data
// globals over whatever they hold (columns and rows from 0):
//
//   (0,0) 마을, the start  --  (1,0) 상점: sells 칼 and 약초 when used
//     |
//   (0,1) 수련소: centre B when used, subject 춤
//
// The hero starts with strength 10, agility 5, defence 4, stamina 30 and 100
// in money. Shared by the scenario tests and the fuzz targets' base game.
#pragma once

#include <cstdint>
#include <string_view>

#include "common/johab.h"
#include "data/data_file.h"
#include "data/globals.h"

namespace test_support {

inline constexpr int HERB = 0, KNIFE = 20;

inline int world_place(int column, int row) {
    return column + 20 * row;
}

inline void build_shop_world() {
    auto jo = [](std::string_view utf8) { return common::utf8_to_johab(utf8); };
    data::DefinitionArea& d = data::definitions;
    const char* names[] = {"마을", "상점", "수련소"};
    const int cells[][2] = {{0, 0}, {1, 0}, {0, 1}};
    for (int i = 0; i < 3; ++i) {
        const int p = world_place(cells[i][0], cells[i][1]);
        d.map_cells[p] = 1;
        d.place_names[p].assign(jo(names[i]));
    }
    d.hero_start_cell[0] = 1;
    d.hero_start_cell[1] = 1;
    const int32_t stats[] = {10, 5, 4, 30, 100};
    for (int i = 0; i < 5; ++i) d.hero_start_stats[i] = stats[i];
    d.item_names[HERB].assign(jo("약초"));
    d.item_price[HERB] = 5;
    d.item_value[HERB] = 5;
    d.item_picture[HERB] = 2;
    d.item_names[KNIFE].assign(jo("칼"));
    d.item_price[KNIFE] = 30;
    d.item_value[KNIFE] = 8;
    d.item_picture[KNIFE] = 1;
    d.training_subject_names[1][0].assign(jo("춤"));
    const int32_t lesson[] = {2, 1, 1, 4, 20};
    for (int k = 0; k < 5; ++k) d.training_values[1][0][k] = lesson[k];

    const int shop = world_place(1, 0), centre = world_place(0, 1);
    d.place_trigger[shop] = 1;
    data::load_place(shop);
    data::place_buffer.shop_items[1] = KNIFE;
    data::place_buffer.shop_items[3] = HERB;
    data::store_place(shop);
    d.place_trigger[centre] = 1;
    data::load_place(centre);
    data::place_buffer.training_centre = 2;
    data::store_place(centre);
}

} // namespace test_support
