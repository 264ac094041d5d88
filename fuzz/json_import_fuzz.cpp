// glimmore-tool's JSON import on any text. Whatever it accepts exports and
// imports again to the same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "tool/game_json.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const tool::Json json = tool::Json::parse(data, data + size, nullptr, false);
    if (json.is_discarded()) return 0; // not JSON: the parser's own business
    auto image = std::make_unique<data::DataImage>();
    tool::Warnings warnings;
    try {
        tool::import_game(json, *image, warnings);
    } catch (const tool::ImportError&) {
        return 0; // refused with a message
    }
    auto again = std::make_unique<data::DataImage>();
    tool::import_game(tool::export_game(*image), *again, warnings);
    if (std::memcmp(image.get(), again.get(), sizeof *image) != 0) std::abort();
    return 0;
}
