// Make mode over a hostile data file (patches over a good game): every
// editor screen is opened and worked in, and the file is saved.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "base_game.h"
#include "data/edit_password.h"
#include "program_run.h"

namespace {

constexpr int EDITOR_ENTRIES = 10; // the entries before save and leave

std::string repeat(const char* keys, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += keys;
    return out;
}

// Into make mode, to editor entry n, then keys that move, choose, type and
// toggle there; the run ends in the screen, as a closed window ends it.
std::string editor_visit(int n) {
    return "<Down><Enter><wait 100>" + repeat("<Down>", n) + "<Enter><wait 100>" +
           "<Right><Down><Enter><wait 100><Space><Enter>12<Enter><Tab><Down><Enter>"
           "<Ctrl+y>7<Enter><Down><Down><Enter><Left><Up><Enter><Esc><Enter><Esc><wait 100>";
}

// Save, then leave (saving again if asked).
std::string save_and_leave() {
    return "<Down><Enter><wait 100>" + repeat("<Down>", EDITOR_ENTRIES) +
           "<Enter><wait 100><Down><Enter><Enter><wait 100>";
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace fuzz_run;
    std::string game = patched_game(data, size);
    // Make mode opens whatever the patches did to the password.
    std::memcpy(&data::definitions, game.data(), sizeof data::definitions);
    data::set_edit_password(0);
    std::memcpy(game.data(), &data::definitions, sizeof data::definitions);
    // Each editor from the same file, then the save: one run each, so that
    // no screen's way out decides whether the next one is reached.
    for (int n = 0; n <= EDITOR_ENTRIES; ++n) {
        start_on(game);
        run_program(n < EDITOR_ENTRIES ? editor_visit(n) : save_and_leave());
    }
    return 0;
}
