// glimmore-tool's picture import on any file: the input is one picture file
// of a folder, read into a data file through the tool's own command. The
// chunk checksums are put right first, so mutations reach the decoder
// instead of stopping at the first checksum test.
#include <zlib.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "tool/command_table.h"
#include "work_folder.h"

namespace {

uint32_t be32(const std::string& s, size_t at) {
    uint32_t v = 0;
    for (size_t i = 0; i < 4; ++i) v = v << 8 | static_cast<uint8_t>(s[at + i]);
    return v;
}

// After the 8-byte signature: length, type, data, CRC of type and data.
void fix_chunk_crcs(std::string& png) {
    size_t at = 8;
    while (at + 12 <= png.size()) {
        const uint32_t length = be32(png, at);
        if (length > png.size() - at - 12) break;
        const auto* type = reinterpret_cast<const Bytef*>(png.data() + at + 4);
        const uint32_t crc = static_cast<uint32_t>(crc32(0, type, 4 + length));
        for (int i = 0; i < 4; ++i)
            png[at + 8 + length + i] = static_cast<char>(crc >> (24 - 8 * i));
        at += 12 + length;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace fuzz_run;
    enter_work_folder();
    clear_work_folder();
    std::filesystem::create_directory("pics");
    write_file("game.dat", std::string(192000, '\0'));
    std::string png(reinterpret_cast<const char*>(data), size);
    fix_chunk_crcs(png);
    write_file("pics/picture_07.png", png);
    const char* args[] = {"glimmore-tool", "pictures", "--import", "pics", "game.dat", nullptr};
    tool::run_tool(5, const_cast<char**>(args));
    return 0;
}
