/*
 * Counts the living enemies at the hero's cell by kind and prints them, below the place's name or
 * below a question. people_here counts afresh from the play state on each call, list_people_here
 * turns the counts into text, and ask_whom returns a typed name that kind_named can compare with a
 * kind.
 */
#include "play/place_view.h"

#include <string_view>

#include "console/text_window.h"
#include "data/globals.h"
#include "data/lookups.h"
#include "play/command_line.h"
#include "play/johab_text.h"
#include "play/typed_line.h"
#include "widgets/colours.h"

namespace play {

using common::literals::operator""_jo;

std::array<int, data::ENEMY_KIND_COUNT> people_here() {
    std::array<int, data::ENEMY_KIND_COUNT> count{};
    const data::PlayState& s = data::play_state;
    for (const data::EnemyState& e : s.enemies) {
        if (e.column != s.column.get() || e.row != s.row.get() || e.alive != 1) continue;
        const auto kind = data::state_kind(e);
        // The kind is checked before it serves as an index, so an instance without a valid,
        // existing kind is left out.
        if (kind && data::enemy_exists(data::definitions, *kind)) ++count[*kind];
    }
    return count;
}

void list_people_here() {
    console::console_puts("\n");
    const auto count = people_here();
    int listed = 0;
    for (int kind = 0; kind < data::ENEMY_KIND_COUNT; ++kind) {
        if (count[kind] <= 0) continue;
        const std::string_view name = data::enemy_name(data::definitions, kind);
        console::console_printf("%.*s[%d], ", static_cast<int>(name.size()), name.data(),
                                count[kind]);
        // With three kinds, the break comes after the second, and the test below the loop closes
        // the third's line.
        if (++listed % 2 == 0) console::console_puts("\n");
    }
    if (listed % 2 == 1) console::console_puts("\n");
}

std::optional<std::string_view> ask_whom(bool anyone, const char* question) {
    if (!anyone) {
        console::console_puts("아무도 없습니다.\n"_jo);
        // No value means the question was never asked; an empty line typed in answer comes back as
        // an empty text instead.
        return std::nullopt;
    }
    console::console_puts("\n");
    console::console_puts(question);
    list_people_here();
    read_command();
    return typed_line();
}

bool kind_named(int kind, std::string_view name) {
    return data::enemy_exists(data::definitions, kind) &&
           data::enemy_name(data::definitions, kind) == name;
}

void show_place() {
    widgets::set_colours(15, 0);
    const auto place = data::hero_place(data::play_state);
    // Without a valid place the name is empty and the brackets are still printed.
    const std::string_view name = place ? data::place_name(data::definitions, *place) : "";
    console::console_printf("[ %.*s ] 입니다.\n\n"_jo, static_cast<int>(name.size()), name.data());
    console::console_puts("이곳에 있는사람:\n"_jo);
    list_people_here();
}

} // namespace play
