#include "app/LaunchPolicy.h"

LaunchPolicy ChooseLaunchPolicy(engine::Size frame, int targetPlatform, int tabletPlatform,
                                bool borderBefore) {
    // A frame without width has no shape yet; it counts as a wide one.
    const float ratio = frame.width > 0 ? frame.height / frame.width : 0.0f;
    const bool tablet = targetPlatform == tabletPlatform;
    LaunchPolicy policy;
    policy.border = borderBefore || tablet || ratio > kBorderFrameRatio;
    policy.showAll = policy.border || tablet || ratio > kShowAllFrameRatio;
    return policy;
}
