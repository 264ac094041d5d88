// The whole program run in process, headless, once per fuzz input: the
// files an input stands for are written into a private working folder and
// the program runs from its command line on a key script, as a headless run
// does. The end of the script unwinds out of the program (the quit request),
// so every input starts where a fresh run starts.
#pragma once

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "console/glyph_attributes.h"
#include "console/text_window.h"
#include "data/globals.h"
#include "editor/editor_state.h"
#include "input/hangul_automaton.h"
#include "input/hangul_reader.h"
#include "input/line_editor.h"
#include "platform/keyboard.h"
#include "play/runtime_state.h"
#include "shell/main_menu.h"
#include "shell/program.h"
#include "work_folder.h"

namespace fuzz_run {

// What a fresh process starts with, for the state the program keeps between
// the runs of one process.
inline void reset_program_state() {
    std::memset(&data::data_image, 0, sizeof data::data_image);
    std::memset(&data::definitions, 0, sizeof data::definitions);
    std::memset(&data::place_buffer, 0, sizeof data::place_buffer);
    std::memset(&data::play_state, 0, sizeof data::play_state);
    editor::edit_changed = 0;
    editor::editor_menu_cursor = 0;
    editor::password_failures = 0;
    shell::main_menu_choice = 0;
    play::game_cleared = play::game_over = false;
    play::history_index = 0;
    std::memset(play::command_history, 0, sizeof play::command_history);
    std::memset(play::command_line, 0, sizeof play::command_line);
    std::memset(play::save_path, 0, sizeof play::save_path);
    std::memset(play::exits, 0, sizeof play::exits);
    input::composition = input::EMPTY_SYLLABLE;
    input::undo_history = {};
    input::hangul_mode = 1;
    input::key_queue = {};
    input::insert_mode = 1;
    while (console::window_stack_depth() > 0) console::pop_window();
    console::reset_glyph_attributes();
    platform::clear_key_buffer();
}

// Runs the program from its main menu on the key script.
inline void run_program(std::string_view keys) {
    write_file("keys.txt", keys);
    reset_program_state();
    // GLIMMORE_FUZZ_TRANSCRIPT=FILE keeps the run's text, to see how far a tour gets.
    const char* transcript = std::getenv("GLIMMORE_FUZZ_TRANSCRIPT");
    // A slow tick: the play loop redraws the status panel on every tick, and
    // at the default rate that drawing would take nearly all of each run.
    const char* args[] = {"glimmore",    "--headless", "--keys",       "keys.txt", "--seed", "1",
                          "--tick-rate", "10",         "--transcript", transcript, nullptr};
    shell::program_main(transcript ? 10 : 8, const_cast<char**>(args));
}

} // namespace fuzz_run
