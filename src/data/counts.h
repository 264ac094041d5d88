// How many of each thing a game definition holds.
#pragma once

namespace data {

constexpr int MAP_SIZE = 20; // columns and rows of the map
constexpr int PLACE_COUNT = MAP_SIZE * MAP_SIZE;
constexpr int ITEM_COUNT = 60;
constexpr int ITEMS_PER_CATEGORY = 10;
constexpr int ITEM_CATEGORY_COUNT = ITEM_COUNT / ITEMS_PER_CATEGORY;
constexpr int PICTURE_COUNT = 60;
constexpr int ENEMY_KIND_COUNT = 30;
constexpr int ENEMY_TALK_LINES = 4;
constexpr int ENEMY_INSTANCE_COUNT = 400; // one placement per possible instance
constexpr int SWITCH_COUNT = 100;
constexpr int TRAINING_CENTRE_COUNT = 2;
constexpr int TRAINING_SUBJECT_COUNT = 5;
constexpr int TRAINING_VALUE_COUNT = 5;
constexpr int HERO_STAT_COUNT = 5;
constexpr int TITLE_LINE_COUNT = 8;
constexpr int GAME_SPEED_COUNT = 5;
constexpr int COMMAND_WORD_COUNT = 15;
constexpr int PASSWORD_WORD_COUNT = 30;
constexpr int PLACE_TALK_LINES = 5;
constexpr int NEEDED_ITEM_SLOTS = 5;
constexpr int OBTAINED_ITEM_SLOTS = 3;
constexpr int SHOP_ITEM_SLOTS = 5;
constexpr int SWITCH_SLOTS = 3;

// Item categories: item i belongs to category i / 10.
enum ItemCategory : int {
    CATEGORY_FIRST_AID = 0, // eaten: adds to stamina
    CATEGORY_FOOD = 1,      // eaten: adds to satiety
    CATEGORY_WEAPON = 2,    // equipped: adds to strength
    CATEGORY_ARMOUR = 3,    // equipped: adds to defence
    CATEGORY_CLOTHING = 4,  // equipped: adds to defence
    CATEGORY_AGILITY = 5,   // equipped: adds to agility
};

// Index into hero_start_stats.
enum HeroStat : int {
    STAT_STRENGTH = 0,
    STAT_AGILITY = 1,
    STAT_DEFENCE = 2,
    STAT_STAMINA_LIMIT = 3,
    STAT_MONEY = 4,
};

// Index into the five values of a training subject.
enum TrainingValue : int {
    TRAIN_STRENGTH = 0,
    TRAIN_AGILITY = 1,
    TRAIN_DEFENCE = 2,
    TRAIN_STAMINA_LIMIT = 3,
    TRAIN_FEE = 4,
};

// Index into game_speeds.
enum GameSpeed : int {
    SPEED_HIT_RATIO = 0,
    SPEED_ENEMY_MOVE = 1,
    SPEED_ENEMY_ACTION = 2,
    SPEED_ENEMY_RESPAWN = 3,
    SPEED_FIGHT_PICKING = 4,
};

} // namespace data
