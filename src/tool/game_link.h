// A game carried in a link's fragment: "#g=" and the base64url text of a
// version byte and a raw deflate stream. Version 1: the stream holds the
// data file XORed byte for byte with the file the program makes in an empty
// folder, so everything the game leaves at its default is zero. The page
// (web/share.js) reads and writes the same form. A version's base must stay
// the same bytes for as long as its links are read: a release whose new
// file differs (its banner, a default) gives its links a new version and
// keeps reading the old one against the old base.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/data_image.h"

namespace tool {

constexpr uint8_t GAME_LINK_VERSION = 1;

// The version byte and the deflated difference from the new file.
std::vector<uint8_t> game_link_payload(const data::DataImage& game);

// The whole link: base, then "#g=" and the payload as base64url.
std::string game_link(const data::DataImage& game, const std::string& base);

} // namespace tool
