// A whole data file as JSON and back. Exporting then importing gives the
// same 192000 bytes for any file: what the named fields do not reproduce
// (odd map bytes, reserved bytes, place trailers that are not the usual
// copy) goes into a "raw" list of byte patches.
#pragma once

#include <nlohmann/json.hpp>

#include "data/data_image.h"
#include "tool/json_diagnostics.h"

namespace tool {

using Json = nlohmann::ordered_json;

constexpr const char GAME_FORMAT[] = "glimmore-game";
constexpr int GAME_FORMAT_VERSION = 1;

// What a new data file holds, as the program creates it, except that the
// edit password's random words are drawn from a fixed seed.
const data::DataImage& default_game_image();

Json export_game(const data::DataImage& image);

// Throws ImportError for a mistake; warnings for values outside the
// editor's ranges.
void import_game(const Json& json, data::DataImage& image, Warnings& warnings);

} // namespace tool
