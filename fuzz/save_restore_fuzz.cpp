// A hostile save game of any length restored into a good game, and played on.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "base_game.h"
#include "play_keys.h"
#include "program_run.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace fuzz_run;
    start_on(base_game());
    write_file("A.SAV", std::string_view(reinterpret_cast<const char*>(data), size));
    run_program(std::string("<Enter>") + LOAD + "<Enter>" + LOOK + EAST + USE + "<Esc><Esc>" + EAT +
                HERB_WORD + EQUIP + KNIFE_WORD + "<Enter>" + FIGHT + GOBLIN + "<Enter><Space>" +
                TALK + GOBLIN + "<Esc>" + SOUTH + WEST + USE + "<Enter><Enter>" + "<wait 2000>" +
                SAVE + "<Del>B<Enter>");
    return 0;
}
