// The main of every test binary: before each test (before its fixture is
// made) the layers the binary links are put back as at program load, so
// tests pass in any order and repeated. GLIMMORE_TEST_LAYER names the
// binary's top layer.
#include <gtest/gtest.h>

#include "reset_chain.h"

#define GLIMMORE_RESET_FOR(layer) GLIMMORE_RESET_NAME(layer)
#define GLIMMORE_RESET_NAME(layer) test_support::reset_through_##layer

namespace {

class ResetBeforeEachTest : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override {
        GLIMMORE_RESET_FOR(GLIMMORE_TEST_LAYER)();
    }
};

} // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new ResetBeforeEachTest);
    return RUN_ALL_TESTS();
}
