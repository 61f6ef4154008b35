#pragma once

namespace engine {

// What the game runs on. The launch tests for the tablet code to letter-box the screen.
enum TargetPlatform : int {
    kTargetAndroid = 3,
    kTargetTablet = 5,
    kTargetDesktop = 10,
    kTargetWeb = 11,
};

}  // namespace engine
