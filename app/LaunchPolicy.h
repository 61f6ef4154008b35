#pragma once

#include "engine/base/Geometry.h"
#include "core/GameState.h"

// How the launch fits the 960 x 540 design onto the device's frame.
// Squarer screens than 0.7 (height / width) get border mode; above 0.65 the design is
// letter-boxed (show-all); wide phones at or below 0.65 are stretched (exact-fit). A browser's
// page is never stretched: on a screen wider than the design it keeps the design's shape, with
// bands at the sides.
inline constexpr float kBorderFrameRatio = 0.7f;
inline constexpr float kShowAllFrameRatio = 0.65f;

struct LaunchPolicy {
    bool border = false;   // the value core::Game().isBorder takes
    bool showAll = false;  // show-all (aspect kept) rather than exact-fit (stretched)
};

// The tablet always gets border mode and show-all, the browser always show-all. `borderBefore` is core::Game().isBorder as it stands:
// border mode is never cleared once set.
LaunchPolicy ChooseLaunchPolicy(engine::Size frame, engine::TargetPlatform targetPlatform, bool borderBefore);
