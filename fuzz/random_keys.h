// Fuzz input bytes as key presses: each byte picks one key of the ones the
// program answers to (a few stand for a pause instead), so every input is a
// valid key script and the fuzzer explores the screens, not the parser.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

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

} // namespace fuzz_run
