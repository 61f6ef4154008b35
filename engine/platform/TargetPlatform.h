#pragma once

namespace engine {

// What the game runs on. The launch tests for the tablet code to letter-box the screen.
// The values are the codes the Android side knows.
enum class TargetPlatform : int {
    Android = 3,
    Tablet = 5,
    Desktop = 10,
    Web = 11,
};

}  // namespace engine
