/*
 * Carries out the line left in command_line. execute_command() matches it against the command
 * words and hands over to the function that does the work; a line that names no command gets the
 * help instead. The help prints the author words of the loaded definitions, so it changes with the
 * game. Nothing is returned: quitting, for one, shows only in game_over.
 */
#include "play/commands.h"

#include <cstring>
#include <string_view>

#include "console/text_window.h"
#include "data/globals.h"
#include "data/lookups.h"
#include "play/combat.h"
#include "play/command_words.h"
#include "play/events.h"
#include "play/items_in_play.h"
#include "play/johab_text.h"
#include "play/movement.h"
#include "play/place_view.h"
#include "play/play_screen.h"
#include "play/runtime_state.h"
#include "play/save_games.h"
#include "play/talk.h"
#include "widgets/colours.h"

namespace play {

using common::literals::operator""_jo;

namespace {

// An author word as a printf argument pair for "%.*s".
struct Word {
    int length;
    const char* bytes;
};
Word word(int command) {
    const std::string_view w = data::command_word(data::definitions, command);
    // The bytes are borrowed, not copied, and the length stands in for a terminator.
    return {static_cast<int>(w.size()), w.data()};
}

void look() {
    show_place();
    console::console_puts("\n소지품:\n"_jo);
    list_inventory();
}

} // namespace

void print_help() {
    const Word e = word(CMD_EAST), w = word(CMD_WEST), s = word(CMD_SOUTH), n = word(CMD_NORTH);
    console::console_printf("방향이동    -> %.*s,%.*s,%.*s,%.*s\n"_jo, e.length, e.bytes, w.length,
                            w.bytes, s.length, s.bytes, n.length, n.bytes);
    const Word br = word(CMD_BREAK), ea = word(CMD_EAT), eq = word(CMD_EQUIP);
    // The last three words of this line are fixed text, not author words.
    console::console_printf("아이템      -> %.*s,%.*s,%.*s,앞,뒤,해제\n"_jo, br.length, br.bytes,
                            ea.length, ea.bytes, eq.length, eq.bytes);
    const Word use = word(CMD_USE);
    console::console_printf("상점/수련소 -> %.*s\n"_jo, use.length, use.bytes);
    const Word talk = word(CMD_TALK), lk = word(CMD_LOOK), quit = word(CMD_QUIT);
    console::console_printf("기타        -> %.*s,%.*s,%.*s\n"_jo, talk.length, talk.bytes,
                            lk.length, lk.bytes, quit.length, quit.bytes);
    const Word fight = word(CMD_FIGHT);
    console::console_printf("적과전투    -> %.*s\n"_jo, fight.length, fight.bytes);
    const Word save = word(CMD_SAVE), restore = word(CMD_RESTORE);
    console::console_printf("화일        -> %.*s,%.*s\n\n"_jo, save.length, save.bytes,
                            restore.length, restore.bytes);
}

void execute_command() {
    widgets::set_colours(15, 0);
    // The length is capped, so even a line that fills the whole array is read within its bounds.
    const std::string_view line(command_line, strnlen(command_line, COMMAND_LINE_SIZE));
    const auto command = match_command(line, data::definitions);
    print_separator();
    if (!command) {
        print_help();
        return;
    }
    switch (*command) {
    case CMD_EAST:
    case CMD_WEST:
    case CMD_SOUTH:
    case CMD_NORTH:
        // The direction commands are passed on as their numbers, 0 to 3, so these values and
        // step() must agree. arrive() follows each step, with no check here that the hero moved.
        step(*command);
        arrive();
        break;
    case CMD_SAVE:
        save_game();
        break;
    case CMD_RESTORE:
        restore_game();
        break;
    case CMD_USE:
        // Shops and training have no command of their own; they are reached through the place's
        // event for this trigger.
        run_place_event(TRIGGER_USE);
        break;
    case CMD_QUIT:
    case CMD_QUIT_2:
        // This just raises a flag; the command still returns normally, and the caller's side has
        // to look at it.
        game_over = true;
        break;
    case CMD_EAT:
        eat();
        break;
    case CMD_EQUIP:
        equip();
        break;
    case CMD_BREAK:
        break_item();
        break;
    case CMD_TALK:
        talk();
        break;
    case CMD_FIGHT:
        fight_command();
        break;
    case CMD_LOOK:
        look();
        break;
    default:
        // Every command number has its case; the help is the answer to
        // anything else.
        print_help();
        break;
    }
}

} // namespace play
