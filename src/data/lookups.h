// Range-checked reading of the index fields of the records. Any byte of a
// data or save file may be anything, so every index is checked where it is
// used: one out of range counts as absent.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "data/counts.h"
#include "data/definition_area.h"
#include "data/place_record.h"
#include "data/play_state.h"

namespace data {

// A map cell, 0-based.
struct Cell {
    int column;
    int row;
    bool operator==(const Cell&) const = default;
};

// Entry i of any table, or nullptr when i is out of range.
template <class T, size_t N> constexpr T* at(T (&table)[N], long long i) {
    return i >= 0 && static_cast<unsigned long long>(i) < N ? &table[i] : nullptr;
}

constexpr std::optional<int> index_below(long long v, int count) {
    if (v < 0 || v >= count) return std::nullopt;
    return static_cast<int>(v);
}

// Plain indices: the value itself when in range. A stored -1 ("none") is
// absent like any other value out of range.
constexpr std::optional<int> item_index(long long v) {
    return index_below(v, ITEM_COUNT);
}
constexpr std::optional<int> enemy_kind_index(long long v) {
    return index_below(v, ENEMY_KIND_COUNT);
}
constexpr std::optional<int> switch_index(long long v) {
    return index_below(v, SWITCH_COUNT);
}
constexpr std::optional<int> picture_index(long long v) {
    return index_below(v, PICTURE_COUNT);
}
constexpr std::optional<int> place_index(long long v) {
    return index_below(v, PLACE_COUNT);
}

constexpr std::optional<ItemCategory> item_category(long long item) {
    if (!item_index(item)) return std::nullopt;
    return static_cast<ItemCategory>(item / ITEMS_PER_CATEGORY);
}

constexpr bool cell_on_map(long long column, long long row) {
    return column >= 0 && column < MAP_SIZE && row >= 0 && row < MAP_SIZE;
}
constexpr std::optional<Cell> cell_at(long long column, long long row) {
    if (!cell_on_map(column, row)) return std::nullopt;
    return Cell{static_cast<int>(column), static_cast<int>(row)};
}
constexpr std::optional<int> place_at(long long column, long long row) {
    if (!cell_on_map(column, row)) return std::nullopt;
    return static_cast<int>(column + MAP_SIZE * row);
}
constexpr std::optional<Cell> place_cell(long long place) {
    if (!place_index(place)) return std::nullopt;
    return Cell{static_cast<int>(place % MAP_SIZE), static_cast<int>(place / MAP_SIZE)};
}
// A cell stored 1-based (1-20 each), as the editors keep them.
constexpr std::optional<Cell> cell_from_1_based(long long column, long long row) {
    return cell_at(column - 1, row - 1);
}

// --- Definitions -----------------------------------------------------------

constexpr std::string_view item_name(const DefinitionArea& d, long long item) {
    return text_at(d.item_names, item);
}
constexpr bool item_exists(const DefinitionArea& d, long long item) {
    return name_present(item_name(d, item));
}
constexpr std::string_view enemy_name(const DefinitionArea& d, long long kind) {
    return text_at(d.enemy_names, kind);
}
constexpr bool enemy_exists(const DefinitionArea& d, long long kind) {
    return name_present(enemy_name(d, kind));
}
constexpr std::string_view place_name(const DefinitionArea& d, long long place) {
    return text_at(d.place_names, place);
}
constexpr std::string_view enemy_talk_line(const DefinitionArea& d, long long kind,
                                           long long line) {
    const auto* lines = at(d.enemy_talk, kind);
    return lines ? text_at(*lines, line) : std::string_view{};
}
constexpr std::string_view command_word(const DefinitionArea& d, long long command) {
    return text_at(d.command_words, command);
}

// Training centre t (0 = A, 1 = B), subject j.
constexpr std::string_view training_subject_name(const DefinitionArea& d, long long t,
                                                 long long j) {
    const auto* names = at(d.training_subject_names, t);
    return names ? text_at(*names, j) : std::string_view{};
}
constexpr bool training_subject_exists(const DefinitionArea& d, long long t, long long j) {
    return name_present(training_subject_name(d, t, j));
}
constexpr std::optional<int32_t> training_value(const DefinitionArea& d, long long t, long long j,
                                                TrainingValue k) {
    const auto* subjects = at(d.training_values, t);
    const auto* values = subjects ? at(*subjects, j) : nullptr;
    const auto* value = values ? at(*values, k) : nullptr;
    if (!value) return std::nullopt;
    return value->get();
}

// The picture of an item; absent for an item or a stored picture out of range.
constexpr std::optional<int> item_picture_of(const DefinitionArea& d, long long item) {
    const auto* p = at(d.item_picture, item);
    return p ? picture_index(p->get()) : std::nullopt;
}

// Item slot s (0-4) of the event condition of a place; absent for "none".
constexpr std::optional<int> needed_item(const DefinitionArea& d, long long place, long long s) {
    const auto* slots = at(d.place_need_items, place);
    const auto* slot = slots ? at(*slots, s) : nullptr;
    return slot ? item_index(*slot) : std::nullopt;
}

// The switch a place's event needs (1-99); absent for none (0) and for
// values out of range.
constexpr std::optional<int> needed_switch(const DefinitionArea& d, long long place) {
    const auto* s = at(d.place_need_switch, place);
    if (!s || *s == 0) return std::nullopt;
    return switch_index(*s);
}

// The item a kind leaves when defeated (stored as item + 1, 0 = none).
constexpr std::optional<int> drop_item_of(const DefinitionArea& d, long long kind) {
    const auto* stored = at(d.enemy_drop_item, kind);
    return stored ? item_index(int{*stored} - 1) : std::nullopt;
}

// Switches a kind turns on when defeated or talked to (0-99 as stored).
constexpr std::optional<int> switch_on_defeat_of(const DefinitionArea& d, long long kind) {
    const auto* s = at(d.enemy_switch_on_defeat, kind);
    return s ? switch_index(*s) : std::nullopt;
}
constexpr std::optional<int> switch_on_talk_of(const DefinitionArea& d, long long kind) {
    const auto* s = at(d.enemy_switch_on_talk, kind);
    return s ? switch_index(*s) : std::nullopt;
}

// The hero's start cell, stored 1-based.
constexpr std::optional<Cell> hero_start(const DefinitionArea& d) {
    return cell_from_1_based(d.hero_start_cell[0].get(), d.hero_start_cell[1].get());
}

constexpr std::optional<int> placement_kind(const EnemyPlacement& p) {
    return enemy_kind_index(int{p.kind} - 1);
}
constexpr std::optional<Cell> placement_cell(const EnemyPlacement& p) {
    return cell_from_1_based(p.column, p.row);
}

// --- Place records ---------------------------------------------------------

// The training centre a place opens: 0 = A, 1 = B (stored 1 and 2).
constexpr std::optional<int> training_centre_index(const PlaceRecord& r) {
    return index_below(int{r.training_centre} - 1, TRAINING_CENTRE_COUNT);
}

// The teleport target: both bytes must hold a cell + 101 (101-120).
constexpr std::optional<Cell> teleport_target(const PlaceRecord& r) {
    return cell_at(int{r.teleport_column} - 101, int{r.teleport_row} - 101);
}

// --- Play state ------------------------------------------------------------

constexpr std::optional<int> state_kind(const EnemyState& e) {
    return enemy_kind_index(e.kind);
}
constexpr std::optional<Cell> state_cell(const EnemyState& e) {
    return cell_at(e.column, e.row);
}

constexpr std::optional<Cell> hero_cell(const PlayState& s) {
    return cell_at(s.column.get(), s.row.get());
}
constexpr std::optional<int> hero_place(const PlayState& s) {
    return place_index(s.place.getu());
}

// Switch s; one out of range is never on and cannot be set.
constexpr bool switch_on(const PlayState& s, long long sw) {
    const auto* b = at(s.switches, sw);
    return b && *b == 1;
}
constexpr void set_switch(PlayState& s, long long sw, bool on) {
    if (auto* b = at(s.switches, sw)) *b = on ? 1 : 0;
}

} // namespace data
