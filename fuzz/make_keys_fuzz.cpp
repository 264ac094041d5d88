// Random key sequences in make mode, over the good base game.
#include <cstddef>
#include <cstdint>

#include "base_game.h"
#include "program_run.h"
#include "random_keys.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace fuzz_run;
    enter_work_folder();
    const std::string& game = base_game();
    clear_work_folder();
    write_file("glimmore.dat", game);
    // Long inputs add little but time: the first thousand keys count.
    run_program("<Down><Enter>" + keys_from_bytes(data, size < 1000 ? size : 1000));
    return 0;
}
