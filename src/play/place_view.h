// The place the hero stands on, as printed into the message window.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "data/counts.h"

namespace play {

// Name of the hero's place, then the people there.
void show_place();

// The kinds of enemy standing alive at the hero's cell, with how many of
// each, two to a line.
void list_people_here();

// How many alive instances of each existing kind stand at the hero's cell.
std::array<int, data::ENEMY_KIND_COUNT> people_here();

// The question of the fight and talk commands. When nobody is `anyone`
// says so and gives nothing; else asks the question, lists the people here
// and gives the name typed.
std::optional<std::string_view> ask_whom(bool anyone, const char* question);

// Whether kind exists and is called by the name typed.
bool kind_named(int kind, std::string_view name);

} // namespace play
