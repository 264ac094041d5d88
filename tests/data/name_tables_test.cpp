/*
 * Checks that a name table reads the name fields in place, so names assigned after it is built
 * still show, and that find returns the first index whose whole name matches.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "data/globals.h"
#include "data/name_tables.h"

namespace {

using namespace data;

TEST(NameTables, ReferToTheNameFields) {
    DefinitionArea d{};
    const ItemNameTable items = make_item_name_table(d);
    const EnemyNameTable enemies = make_enemy_name_table(d);
    d.item_names[59].assign("SHIELD");
    d.enemy_names[29].assign("GOBLIN");
    EXPECT_EQ(items.name(59), "SHIELD");
    EXPECT_EQ(enemies.name(29), "GOBLIN");
    EXPECT_EQ(items.name(60), "");
    EXPECT_EQ(enemies.name(30), "");
    EXPECT_EQ(items.name(-1), "");

    // A table not yet tied to any definitions answers with an empty name and no match.
    const ItemNameTable unbuilt{};
    EXPECT_EQ(unbuilt.name(0), "");
    EXPECT_EQ(unbuilt.find("SHIELD"), std::nullopt);

    build_name_tables();
    definitions.item_names[7].assign("APPLE");
    EXPECT_EQ(item_name_table.name(7), "APPLE");
    definitions.enemy_names[0].assign("RAT");
    EXPECT_EQ(enemy_name_table.name(0), "RAT");
    // definitions is global, so the names are cleared to keep them out of later tests.
    std::memset(&definitions, 0, sizeof definitions);
}

TEST(NameTables, FindMatchesWholeExistingNamesOnly) {
    DefinitionArea d{};
    d.item_names[2].assign(" SWORD"); // absent for play
    d.item_names[3].assign("SWORD");
    // A duplicate name: find returns the lower index, 3.
    d.item_names[4].assign("SWORD");
    std::memset(d.item_names[59].bytes, 'A', sizeof d.item_names[59].bytes); // no zero
    const ItemNameTable items = make_item_name_table(d);

    struct Case {
        std::string typed;
        std::optional<int> found;
    };
    // Typing the exact text of a name with a leading space still finds nothing, and empty text
    // does not match the unnamed items.
    const Case cases[] = {
        {"SWORD", 3},
        {" SWORD", std::nullopt},
        {"SWOR", std::nullopt},
        {"sword", std::nullopt},
        {"", std::nullopt},
        {std::string(21, 'A'), 59},
        {std::string(20, 'A'), std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(items.find(c.typed), c.found) << c.typed;
}

} // namespace
