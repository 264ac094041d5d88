#include "play/talk.h"

#include <string_view>

#include "console/text_window.h"
#include "data/counts.h"
#include "data/globals.h"
#include "data/lookups.h"
#include "play/johab_text.h"
#include "play/place_view.h"
#include "play/play_screen.h"
#include "play/runtime_state.h"
#include "play/wandering_enemies.h"

namespace play {

using common::literals::operator""_jo;

namespace {

// Alive or defeated: a defeated enemy still standing here can be talked to.
bool kind_here(int kind) {
    for (const data::EnemyState& e : data::play_state.enemies)
        if (at_hero_place(e) && existing_kind(e) == kind) return true;
    return false;
}

bool anyone_here() {
    for (const data::EnemyState& e : data::play_state.enemies)
        if (at_hero_place(e) && existing_kind(e)) return true;
    return false;
}

// The kind's lines up to the first one that is empty or begins with a
// space; each line spoken turns the kind's talk switch on.
void hear(int kind) {
    const data::DefinitionArea& d = data::definitions;
    print_newlines(2);
    for (int i = 0; i < data::ENEMY_TALK_LINES; ++i) {
        const std::string_view line = data::enemy_talk_line(d, kind, i);
        if (!data::name_present(line)) break;
        console::console_printf("%.*s\n", static_cast<int>(line.size()), line.data());
        if (const auto sw = data::switch_on_talk_of(d, kind))
            data::set_switch(data::play_state, *sw, true);
    }
}

} // namespace

void talk() {
    for (;;) {
        const auto line = ask_whom(anyone_here(), "누구와 대화할까요?\n"_jo);
        if (!line) break;
        for (int kind = 0; kind < data::ENEMY_KIND_COUNT; ++kind)
            if (kind_named(kind, *line) && kind_here(kind)) hear(kind);
        print_newlines(2);
        if (line->empty()) break;
    }
    print_newlines(2);
}

} // namespace play
