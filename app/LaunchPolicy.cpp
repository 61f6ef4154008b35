#include "app/LaunchPolicy.h"

#include "engine/platform/TargetPlatform.h"

LaunchPolicy ChooseLaunchPolicy(engine::Size frame, engine::TargetPlatform targetPlatform, bool borderBefore) {
    // A frame without width has no shape yet; it counts as a wide one.
    const float ratio = frame.width > 0 ? frame.height / frame.width : 0.0f;
    const bool tablet = targetPlatform == engine::TargetPlatform::Tablet;
    const bool browser = targetPlatform == engine::TargetPlatform::Web;
    LaunchPolicy policy;
    policy.border = borderBefore || tablet || ratio > kBorderFrameRatio;
    policy.showAll = policy.border || tablet || browser || ratio > kShowAllFrameRatio;
    return policy;
}
