// Play mode over a hostile data file (patches over a good game) with a
// fixed tour of every kind of turn.
#include <cstddef>
#include <cstdint>

#include "base_game.h"
#include "play_keys.h"
#include "program_run.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz_run::start_on(fuzz_run::patched_game(data, size));
    fuzz_run::run_program(fuzz_run::play_tour());
    return 0;
}
