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
#include "platform/host/keyboard.h"
#include "play/runtime_state.h"
#include "reset_chain.h"
#include "shell/main_menu.h"
#include "shell/program.h"
#include "work_folder.h"

namespace fuzz_run {

// What a fresh process starts with, for the state the program keeps between
// the runs of one process.
// Everything back as at program load, so each input runs as in a fresh process.
inline void reset_program_state() {
    test_support::reset_through_shell();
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
