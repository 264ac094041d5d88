// Fixed screens compared with golden images: indexed PNGs of 640 x 480 in
// tests/golden/ (pixel values are colour numbers, so any image viewer shows
// them and any change is exact).
//
// On a mismatch the actual screen is written to golden-actual/NAME.png in
// the build folder and the failure names that file, the golden, the number
// of differing pixels and the first of them.
//
// To make or remake goldens after an intended change of a screen, run the
// tests with GLIMMORE_UPDATE_GOLDEN=1 in the environment: each comparison
// then writes the screen as the golden and passes. Look at the new images
// before committing them.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/host/surface.h"

namespace test_support {

::testing::AssertionResult matches_golden(const std::string& name,
                                          const platform::Surface& surface = platform::screen());
// 640 x 480 colour numbers, row by row (a screenshot read back).
::testing::AssertionResult matches_golden(const std::string& name,
                                          const std::vector<uint8_t>& pixels);

// The same comparison between the given folders instead of tests/golden/
// and golden-actual/: for checking the comparison itself.
struct GoldenFolders {
    std::filesystem::path golden, actual;
};
::testing::AssertionResult matches_golden_in(const GoldenFolders& folders, const std::string& name,
                                             const platform::Surface& surface);

} // namespace test_support
