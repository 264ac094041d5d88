// Random key sequences in play mode, over the good base game.
#include <cstddef>
#include <cstdint>

#include "random_keys.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz_run::run_random_keys("<Enter>", data, size);
    return 0;
}
