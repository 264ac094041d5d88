/*
 * Points each table entry at a name field inside the definitions, so later loads and edits show
 * through without rebuilding the tables.
 */
#include "data/name_tables.h"

#include "data/globals.h"

namespace data {

ItemNameTable item_name_table{};
EnemyNameTable enemy_name_table{};

// The table holds addresses into d, so d must outlive it.
ItemNameTable make_item_name_table(DefinitionArea& d) {
    ItemNameTable t{};
    for (int i = 0; i < ITEM_COUNT; ++i) t.entries[i] = &d.item_names[i];
    return t;
}

EnemyNameTable make_enemy_name_table(DefinitionArea& d) {
    EnemyNameTable t{};
    for (int i = 0; i < ENEMY_KIND_COUNT; ++i) t.entries[i] = &d.enemy_names[i];
    return t;
}

void build_name_tables() {
    item_name_table = make_item_name_table(definitions);
    enemy_name_table = make_enemy_name_table(definitions);
}

} // namespace data
