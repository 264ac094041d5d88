// glimmore-tool's JSON import on any text, read as `import` reads a file
// (import_json_text: the tool's own parse with its duplicate-member check
// and every library error turned into a refusal, then the import). Whatever it accepts exports and
// imports again to the same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "tool/game_json.h"
#include "tool/json_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto image = std::make_unique<data::DataImage>();
    tool::Warnings warnings;
    try {
        tool::import_json_text(
            std::string(data, data + size),
            [&](const tool::Json& json, tool::Warnings& w) { tool::import_game(json, *image, w); },
            warnings);
    } catch (const tool::ImportError&) {
        return 0; // refused with a message
    }
    auto again = std::make_unique<data::DataImage>();
    tool::import_game(tool::export_game(*image), *again, warnings);
    if (std::memcmp(image.get(), again.get(), sizeof *image) != 0) std::abort();
    return 0;
}
