// glimmore-tool's picture import on any file: the input is one picture file
// of a folder, read into a data file through the tool's own command.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "tool/command_table.h"
#include "work_folder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace fuzz_run;
    enter_work_folder();
    clear_work_folder();
    std::filesystem::create_directory("pics");
    write_file("game.dat", std::string(192000, '\0'));
    write_file("pics/picture_07.png", std::string_view(reinterpret_cast<const char*>(data), size));
    const char* args[] = {"glimmore-tool", "pictures", "--import", "pics", "game.dat", nullptr};
    tool::run_tool(5, const_cast<char**>(args));
    return 0;
}
