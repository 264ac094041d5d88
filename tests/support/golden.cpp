/*
 * Compares a screen with a stored PNG pixel by pixel and builds the test result that describes any
 * difference. Both public overloads end in the comparison between two given folders, the byte
 * vector first being copied into a surface. An environment variable turns the same path into one
 * that writes the golden and compares nothing.
 */
#include "support/golden.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>

#include "platform/os/paths.h"
#include "support/png.h"

namespace test_support {

namespace {

// Only the exact value "1" switches updating on; unset, empty or "true" leaves the comparison in
// force.
bool updating() {
    const char* v = std::getenv("GLIMMORE_UPDATE_GOLDEN");
    return v != nullptr && std::strcmp(v, "1") == 0;
}

const GoldenFolders& project_folders() {
    static const GoldenFolders folders{GLIMMORE_GOLDEN_DIR, GLIMMORE_GOLDEN_ACTUAL_DIR};
    return folders;
}

bool write_png(const std::filesystem::path& path, const platform::Surface& surface) {
    // With the error code passed, a folder that cannot be made does not throw; the write's own
    // result is what the caller reports.
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    return platform::write_screenshot_png(platform::os::utf8_of(path).c_str(), surface);
}

// A file named in a report as the system writes it, in quotes.
std::string shown(const std::filesystem::path& path) {
    return "\"" + platform::os::utf8_of(path) + "\"";
}

} // namespace

::testing::AssertionResult matches_golden(const std::string& name,
                                          const platform::Surface& surface) {
    return matches_golden_in(project_folders(), name, surface);
}

::testing::AssertionResult matches_golden_in(const GoldenFolders& folders, const std::string& name,
                                             const platform::Surface& surface) {
    const std::filesystem::path golden = folders.golden / (name + ".png");
    if (updating()) {
        if (!write_png(golden, surface))
            return ::testing::AssertionFailure() << "cannot write " << shown(golden);
        return ::testing::AssertionSuccess() << "wrote " << shown(golden);
    }
    const Shot expected = read_shot(platform::os::utf8_of(golden));
    long differing = 0;
    int first_x = -1, first_y = -1;
    // A golden without pixels skips the loop and its early success, so it ends in the failure
    // below with the actual screen still written.
    if (!expected.pixels.empty()) {
        // The count rises only on a mismatch, and its old value 0 marks the first in row order:
        // with differences at (5,0) and (2,1), (5,0) is kept and the count ends at 2.
        for (int y = 0; y < platform::SCREEN_HEIGHT; ++y)
            for (int x = 0; x < platform::SCREEN_WIDTH; ++x)
                if (surface.pixels[y][x] != expected.at(x, y) && differing++ == 0) {
                    first_x = x;
                    first_y = y;
                }
        if (differing == 0) return ::testing::AssertionSuccess();
    }
    const std::filesystem::path actual = folders.actual / (name + ".png");
    const bool written = write_png(actual, surface);
    auto failure = ::testing::AssertionFailure();
    if (expected.pixels.empty())
        failure << "no golden image " << shown(golden)
                << " (run with GLIMMORE_UPDATE_GOLDEN=1 to make it)";
    else
        failure << differing << " pixels differ from " << shown(golden) << ", the first at ("
                << first_x << "," << first_y << "): " << int{surface.pixels[first_y][first_x]}
                << " instead of " << expected.at(first_x, first_y);
    if (written)
        failure << "; the actual screen is in " << shown(actual);
    else
        failure << "; cannot write " << shown(actual);
    return failure;
}

::testing::AssertionResult matches_golden(const std::string& name,
                                          const std::vector<uint8_t>& pixels) {
    // The size must match before the copy below, which would otherwise read past the end of a
    // shorter vector.
    if (pixels.size() != sizeof(platform::Surface))
        return ::testing::AssertionFailure()
               << "no screen to compare with " << shown(project_folders().golden / (name + ".png"));
    auto surface = std::make_unique<platform::Surface>();
    std::memcpy(surface->pixels, pixels.data(), sizeof surface->pixels);
    return matches_golden(name, *surface);
}

} // namespace test_support
