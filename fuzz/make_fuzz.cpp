// Make mode over a hostile data file (patches over a good game): the first
// byte picks one editor screen to open and work in, or the save from the
// menu; the rest are the patches.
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

// One program run an input: a run costs the same whichever screen it opens,
// and the fuzzer learns which patches matter to which screen, where trying
// every patch on all eleven would spend ten runs on screens it leaves alone.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace fuzz_run;
    const int visit = size == 0 ? 0 : data[0] % (EDITOR_ENTRIES + 1);
    std::string& game = patched_game(size == 0 ? data : data + 1, size == 0 ? 0 : size - 1);
    // Make mode opens whatever the patches did to the password.
    std::memcpy(&data::definitions, game.data(), sizeof data::definitions);
    data::set_edit_password(0);
    std::memcpy(game.data(), &data::definitions, sizeof data::definitions);
    start_on(game);
    run_program(visit < EDITOR_ENTRIES ? editor_visit(visit) : save_and_leave());
    return 0;
}
