#pragma once

#include "engine/base/Geometry.h"

namespace play {

// Where the camera follow of the shot looks. States 2..8 follow the shot toward one edge region;
// 0 is the normal view and 1 the follow dismissed for the current shot.
inline constexpr signed char kCameraNormal = 0;
inline constexpr signed char kCameraDismissed = 1;
// A shot outside the middle but in no region (the cannon's side at middle height).
inline constexpr signed char kCameraNoRegion = -1;

// The middle of the field; outside it the view follows the shot.
inline constexpr float kCameraMiddleMinX = 100, kCameraMiddleMaxX = 760;
inline constexpr float kCameraMiddleMinY = 100, kCameraMiddleMaxY = 440;
// The corner regions on the left begin only below this x.
inline constexpr float kCameraLeftCornerX = 150;

// The state a shot at `p` (play-field pixels) asks for: kCameraNormal in the middle, 2..8 in a
// follow region, kCameraNoRegion elsewhere.
constexpr signed char CameraRegionFor(engine::Vec2 p) {
    const bool top = p.y > kCameraMiddleMaxY;
    const bool bottom = p.y < kCameraMiddleMinY;
    const bool right = p.x > kCameraMiddleMaxX;
    const bool leftCorner = p.x < kCameraLeftCornerX;
    if (top) return right ? 3 : leftCorner ? 4 : 2;
    if (bottom) return right ? 6 : leftCorner ? 7 : 8;
    if (right) return 5;
    if (p.x >= kCameraMiddleMinX) return kCameraNormal;
    return kCameraNoRegion;
}

// Where the play-field moves to while following toward `state` (2..8); the normal view elsewhere.
constexpr engine::Vec2 CameraFieldTarget(signed char state, float panX, float panY) {
    const engine::Vec2 centre = engine::kDesignCentre;
    switch (state) {
        case 2: return {centre.x, centre.y - panY};
        case 3: return {centre.x - panX, centre.y - panY};
        case 4: return {centre.x + panX, centre.y - panY};
        case 5: return {centre.x - panX, centre.y};
        case 6: return {centre.x - panX, centre.y + panY};
        case 7: return {centre.x + panX, centre.y + panY};
        case 8: return {centre.x, centre.y + panY};
        default: return centre;
    }
}

}  // namespace play
