/*
 * Runs ChooseLaunchPolicy over a table of frame sizes and platforms and compares the two flags it
 * returns. The deciding figure is the frame's height divided by its width, together with the
 * platform and whether the border was already on.
 */
#include <gtest/gtest.h>

#include "app/LaunchPolicy.h"
#include "engine/platform/TargetPlatform.h"

namespace {

constexpr auto kPhone = engine::TargetPlatform::Android;
constexpr auto kTablet = engine::TargetPlatform::Tablet;
constexpr auto kBrowser = engine::TargetPlatform::Web;

// The first field only labels failures; frame, platform and borderBefore go in, and the last two
// are the flags expected back.
struct Case {
    const char* screen;
    engine::Size frame;
    engine::TargetPlatform platform;
    bool borderBefore;
    bool border;
    bool showAll;
};

class LaunchPolicyTable : public ::testing::TestWithParam<Case> {};

TEST_P(LaunchPolicyTable, BorderAndFit) {
    const Case& c = GetParam();
    LaunchPolicy policy = ChooseLaunchPolicy(c.frame, c.platform, c.borderBefore);
    EXPECT_EQ(policy.border, c.border) << c.screen;
    EXPECT_EQ(policy.showAll, c.showAll) << c.screen;
}

INSTANTIATE_TEST_SUITE_P(
    Screens, LaunchPolicyTable,
    ::testing::Values(
        Case{"4:3 (0.75)", {1024, 768}, kPhone, false, true, true},
        Case{"0.68 letter-boxed", {1000, 680}, kPhone, false, false, true},
        Case{"16:10 (0.625) stretched", {1280, 800}, kPhone, false, false, false},
        Case{"16:9 design ratio stretched", {960, 540}, kPhone, false, false, false},
        Case{"exactly 0.7 is not border", {1000, 700}, kPhone, false, false, true},
        Case{"exactly 0.65 is stretched", {1000, 650}, kPhone, false, false, false},
        Case{"tablet code on a wide screen", {1280, 720}, kTablet, false, true, true},
        Case{"border once set stays set", {1280, 720}, kPhone, true, true, true},
        Case{"frame not sized yet", {0, 0}, kPhone, false, false, false},
        Case{"browser on a 20:9 phone keeps the shape", {2400, 1080}, kBrowser, false, false, true},
        Case{"browser at the design ratio", {960, 540}, kBrowser, false, false, true},
        Case{"browser on a 4:3 screen", {1024, 768}, kBrowser, false, true, true}),
    [](const auto& info) { return std::to_string(info.index); });

}  // namespace
