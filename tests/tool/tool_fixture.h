// Helpers for the tool's tests: the text round trip of a data file, and the
// tool run in-process with its output captured.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "data/data_image.h"
#include "support/test_dir.h"
#include "tool/command_table.h"
#include "tool/game_json.h"
#include "tool/json_file.h"

namespace tool_test {

using test_support::TestDir;

using Image = data::DataImage;
using Bytes = std::vector<uint8_t>;

// Copies the whole image, starting at the first byte of block 0, so the result stays valid after
// the image is gone.
inline Bytes bytes_of(const Image& image) {
    const auto* p = &image.blocks[0][0];
    return Bytes(p, p + sizeof image);
}

// Exported, printed, parsed and imported again.
inline std::unique_ptr<Image> through_json(const Image& image, std::string* text = nullptr) {
    // Warnings are dropped because values outside the editor's range are still written, and only
    // the resulting bytes count here.
    const std::string printed = tool::dump_json(tool::export_game(image));
    if (text) *text = printed;
    auto back = std::make_unique<Image>();
    tool::Warnings warnings;
    tool::import_game(tool::parse_json(printed), *back, warnings);
    return back;
}

// The generator's sequence is fixed by the C++ standard, so a seed names the same image on every
// platform.
inline std::unique_ptr<Image> random_image(uint32_t seed) {
    auto image = std::make_unique<Image>();
    std::mt19937 gen(seed);
    for (auto& block : image->blocks)
        for (auto& b : block) b = static_cast<uint8_t>(gen());
    return image;
}

struct ToolRun {
    int status;
    std::string out, err;
};

// The arguments are taken by value because the program name is put in front. The argv pointers
// refer to the strings in args, so args must not change once they are collected. Both streams are
// captured before the call and released after it, and the count passed leaves out the closing
// null.
inline ToolRun run_tool(std::vector<std::string> args) {
    args.insert(args.begin(), "glimmore-tool");
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    const int status = tool::run_tool(static_cast<int>(args.size()), argv.data());
    ToolRun r{status, testing::internal::GetCapturedStdout(),
              testing::internal::GetCapturedStderr()};
    return r;
}

} // namespace tool_test
