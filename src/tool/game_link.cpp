/*
 * Builds a link in two steps: the payload bytes first, then their base64url text behind the base.
 */
#include "tool/game_link.h"

#include <memory>

#include "data/data_file.h"
#include "tool/base64.h"
#include "tool/deflate_raw.h"

namespace tool {

std::vector<uint8_t> game_link_payload(const data::DataImage& game) {
    auto fresh = std::make_unique<data::DataImage>();
    data::make_fresh_data_image(*fresh);
    const auto* a = reinterpret_cast<const uint8_t*>(&game);
    const auto* b = reinterpret_cast<const uint8_t*>(fresh.get());
    std::vector<uint8_t> difference(data::DATA_FILE_SIZE);
    // XOR undoes itself, so XORing with the same fresh image restores the game: 0x41 ^ 0x40 is
    // 0x01, and 0x01 ^ 0x40 is 0x41.
    for (size_t i = 0; i < difference.size(); ++i) difference[i] = a[i] ^ b[i];
    std::vector<uint8_t> payload{GAME_LINK_VERSION};
    const std::vector<uint8_t> stream = deflate_raw_smallest(difference);
    payload.insert(payload.end(), stream.begin(), stream.end());
    return payload;
}

std::string game_link(const data::DataImage& game, const std::string& base) {
    return base + "#g=" + base64url(game_link_payload(game));
}

} // namespace tool
