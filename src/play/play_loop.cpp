#include "play/play_loop.h"

#include "common/random.h"
#include "console/text_window.h"
#include "data/globals.h"
#include "data/lookups.h"
#include "input/keyboard.h"
#include "platform/host/clock.h"
#include "platform/host/host.h"
#include "play/command_line.h"
#include "play/commands.h"
#include "play/events.h"
#include "play/exits.h"
#include "play/game_screens.h"
#include "play/johab_text.h"
#include "play/play_screen.h"
#include "play/run_play.h"
#include "play/runtime_state.h"
#include "play/save_games.h"
#include "play/wandering_enemies.h"
#include "widgets/colours.h"

namespace play {

using common::literals::operator""_jo;

namespace {

constexpr int CLOSING_LINES = 5;
constexpr int WANDERING_INSTANCES = 30;

bool hero_fallen() {
    const data::PlayState& s = data::play_state;
    return s.satiety.get() <= 0 || s.stamina.get() <= 0;
}

} // namespace

void respawn_enemies() {
    const int speed = data::definitions.game_speeds[data::SPEED_ENEMY_RESPAWN].get();
    // With a speed of 4 the chance is one in five; with 0 the revival happens on every call.
    if (common::R(speed + 1) != 0) return;
    for (data::EnemyState& e : data::play_state.enemies) {
        if (e.alive != 0) continue;
        const auto kind = data::state_kind(e);
        if (kind && data::definitions.enemy_respawns[*kind] == 1) e.alive = 1;
    }
}

bool game_running() {
    return !game_cleared && !game_over && !hero_fallen();
}

void play_tick() {
    platform::wait_next_tick();
    // Only the first 30 instances ever get their turn.
    enemy_tick(common::R(WANDERING_INSTANCES));
    show_status_values();
    // Without a key the tick ends here, so enemies respawn only after commands, not as time
    // passes.
    if (!input::key_pending()) return;
    read_command();
    execute_command();
    // A fallen hero stops game_running anyway; the flag is what makes end_game print the closing
    // lines and call save_game.
    if (hero_fallen()) game_over = true;
    respawn_enemies();
    show_status_values();
}

void end_game() {
    if (game_over) {
        widgets::save_and_set_colours(14, 0);
        for (int i = 0; i < CLOSING_LINES; ++i)
            console::console_puts("\n게임이 종료되었습니다."_jo);
        console::console_puts("\n");
        widgets::restore_colours();
        save_game();
    }
    input::flush_keys();
    input::read_key(1);
    console::set_window_cells(1, 1, 80, 30);
    if (game_cleared) show_game_ending();
}

void play_to_the_end() {
    const int depth = console::window_stack_depth();
    try {
        while (game_running()) play_tick();
    } catch (const platform::QuitRequested& quit) {
        if (!quit.window_close) throw;
        // A closed window takes the quit command's way out: the closing
        // lines and the save offer, then the program ends. A second close
        // while that is up ends it at once, with no further question on
        // the way out (a test play's make mode asks none either).
        platform::clear_quit_request();
        while (console::window_stack_depth() > depth && console::pop_window() == 0) {}
        game_over = true;
        try {
            end_game();
        } catch (const platform::QuitRequested&) {
            throw platform::QuitRequested{false};
        }
        throw;
    }
    end_game();
}

void run_play() {
    show_game_title();
    start_game(NEW_GAME);
    compute_exits();
    run_place_event(TRIGGER_ARRIVAL);
    play_to_the_end();
}

} // namespace play
