// Each test runs in a fresh temporary folder (the program works on the
// current folder) with all global records zeroed (by the reset before it).
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "data/globals.h"
#include "support/test_dir.h"

namespace data_test {

using Bytes = std::vector<uint8_t>;

// A file that cannot be opened reads as an empty vector, just like an empty file.
inline Bytes read_bytes(const char* path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Truncation drops the old contents, so a shorter write leaves no stale tail.
inline void write_bytes(const char* path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

// Low byte first: 0x1234 stores 34 at `at` and 12 after it. Both bytes must already exist in b.
inline void put16(Bytes& b, size_t at, int v) {
    b[at] = static_cast<uint8_t>(v & 0xFF);
    b[at + 1] = static_cast<uint8_t>((v >> 8) & 0xFF);
}

// The 64-bit parameter takes signed and unsigned 32-bit values alike; -2 stores FE FF FF FF.
inline void put32(Bytes& b, size_t at, int64_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<uint8_t>((v >> (8 * i)) & 0xFF);
}

// Copies the closing zero too, so b needs s.size() + 1 bytes from `at`.
inline void put_text(Bytes& b, size_t at, const std::string& s) {
    std::memcpy(&b[at], s.c_str(), s.size() + 1);
}

// A snapshot: later changes to the global image leave it alone, so before and after can be
// compared.
inline Bytes image_bytes() {
    const auto* p = reinterpret_cast<const uint8_t*>(&data::data_image);
    return Bytes(p, p + sizeof data::data_image);
}

class InTempDir : public ::testing::Test {
  private:
    test_support::TestDir dir_;
};

} // namespace data_test
