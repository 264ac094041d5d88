// A save game (the 3178-byte play state) as JSON and back, byte for byte.
#pragma once

#include <cstdint>
#include <vector>

#include "tool/json_diagnostics.h"
#include "tool/json_values.h"

namespace tool {

constexpr const char SAVE_FORMAT[] = "glimmore-save";
constexpr int SAVE_FORMAT_VERSION = 1;

// state holds data::PLAY_STATE_SIZE bytes.
Json export_save(const std::vector<uint8_t>& state);
void import_save(const Json& json, std::vector<uint8_t>& state, Warnings& warnings);

} // namespace tool
