#include <gtest/gtest.h>

#include <string>

#include "tools/levelcheck/HeadlessPlay.h"

// The headless engine is started once for the whole test program: the physics core and the
// engine keep their state in statics, as in the game.
namespace {

class HeadlessEngine : public testing::Environment {
public:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(HeadlessPlay::StartEngine(MORVA_ASSETS_DIR, &error)) << error;
    }
    void TearDown() override { HeadlessPlay::StopEngine(); }
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    testing::AddGlobalTestEnvironment(new HeadlessEngine);
    return RUN_ALL_TESTS();
}
