// Fuzz input bytes as key presses: each byte picks one key of the ones the
// program answers to (a few stand for a pause instead), so every input is a
// valid key script and the fuzzer explores the screens, not the parser.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "base_game.h"
#include "program_run.h"

namespace fuzz_run {

inline constexpr const char* KEYS[] = {
    "<Enter>",  "<Esc>",     "<Tab>",       "<Backspace>", "<Space>",     "<Up>",   "<Down>",
    "<Left>",   "<Right>",   "<Home>",      "<End>",       "<PgUp>",      "<PgDn>", "<Ins>",
    "<Del>",    "<F1>",      "<F2>",        "<F3>",        "<F5>",        "<F10>",  "<Shift+Space>",
    "<Ctrl+y>", "<Ctrl+Up>", "<Shift+Tab>", "<wait 200>",  "<wait 2000>", "y",      "n",
    "0",        "1",         "5",           "9",           "-",           ".",      "a",
    "e",        "h",         "d",           "k",           "r",           "s",      "t",
    "w",        "j",         "q",           "N",           "f",           "m",      "z",
    "c",        "l",         "o",           "g",           "R",           "E",      "x",
    "v",        "b",         "u",           "i",           "p",           "A",      "Z",
};

inline std::string keys_from_bytes(const uint8_t* data, size_t size) {
    std::string keys;
    for (size_t i = 0; i < size; ++i) keys += KEYS[data[i] % std::size(KEYS)];
    return keys;
}

// The program over the good base game on `lead` and then the input's keys.
// Long inputs add little but time: the first thousand keys count.
inline void run_random_keys(const std::string& lead, const uint8_t* data, size_t size) {
    start_on(base_game());
    run_program(lead + keys_from_bytes(data, size < 1000 ? size : 1000));
}

} // namespace fuzz_run
