// A fresh temporary working folder for one test; the previous one is
// restored and the folder removed afterwards.
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/temp_folder.h"

namespace test_support {

// The bytes of a file; empty when it cannot be read.
inline std::string read_file(const std::filesystem::path& name) {
    std::ifstream in(name, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

struct TestDir {
    std::filesystem::path path;
    std::filesystem::path previous;

    TestDir() {
        path = make_temp_folder("glimmore-test");
        previous = std::filesystem::current_path();
        std::filesystem::current_path(path);
    }
    ~TestDir() {
        std::filesystem::current_path(previous);
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    TestDir(const TestDir&) = delete;
    TestDir& operator=(const TestDir&) = delete;

    void write(const std::string& name, const std::string& bytes) const {
        std::ofstream(path / name, std::ios::binary) << bytes;
    }
    std::string read(const std::string& name) const { return read_file(path / name); }
};

} // namespace test_support

using test_support::TestDir;
