// The item and enemy name tables: references to the name fields of the
// definitions, through which screens show names and match typed ones.
#pragma once

#include <optional>
#include <string_view>

#include "data/counts.h"
#include "data/definition_area.h"

namespace data {

template <int N> struct NameTable {
    NameField* entries[N];

    // The name of entry i; empty when i is out of range or the table unbuilt.
    std::string_view name(long long i) const {
        if (i < 0 || i >= N || !entries[i]) return {};
        return entries[i]->view();
    }
    // Whether entry i exists for play mode (a name not empty, not starting with a space).
    bool present(long long i) const { return name_present(name(i)); }

    // The first existing entry whose name is exactly the typed text.
    std::optional<int> find(std::string_view typed) const {
        for (int i = 0; i < N; ++i) {
            if (present(i) && name(i) == typed) return i;
        }
        return std::nullopt;
    }
};

using ItemNameTable = NameTable<ITEM_COUNT>;
using EnemyNameTable = NameTable<ENEMY_KIND_COUNT>;

ItemNameTable make_item_name_table(DefinitionArea& d);
EnemyNameTable make_enemy_name_table(DefinitionArea& d);

// The global tables, over the global definitions; built at start-up.
extern ItemNameTable item_name_table;
extern EnemyNameTable enemy_name_table;
void build_name_tables();

} // namespace data
