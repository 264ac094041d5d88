// Reading and writing the files the tool works on. Every error is a message
// for the user (naming the file), never a crash; files are replaced whole.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/data_image.h"

namespace tool {

// A file's bytes (a plain file only; "-" is standard input), or an error.
struct FileBytes {
    std::vector<uint8_t> bytes;
    std::string error; // empty when read
};
FileBytes read_file(const std::string& path);

// Writes the bytes over path atomically ("-" is standard output); false with
// a message on standard error when it could not.
bool write_output(const std::string& path, const void* data, size_t size);

// Reads a data file as the program does: up to 192000 bytes, the part a
// short file does not reach left zero. A note on standard error says when
// the file is not exactly 192000 bytes. False (with a message) when the
// file cannot be read.
bool load_game_file(const std::string& path, data::DataImage& image);

// The same for a save game (3178 bytes).
bool load_save_file(const std::string& path, std::vector<uint8_t>& state);

} // namespace tool
