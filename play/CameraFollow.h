#pragma once

#include "engine/base/Geometry.h"

// Where the camera follow of the shot looks. States 2..8 follow the shot toward one edge region;
// 0 is the normal view and 1 the follow dismissed for the current shot.
inline constexpr signed char EX_CameraNormal = 0;
inline constexpr signed char EX_CameraDismissed = 1;
// A shot outside the middle but in no region (the cannon's side at middle height).
inline constexpr signed char EX_CameraNoRegion = -1;

// The middle of the field; outside it the view follows the shot.
inline constexpr float EX_CameraMiddleMinX = 100, EX_CameraMiddleMaxX = 760;
inline constexpr float EX_CameraMiddleMinY = 100, EX_CameraMiddleMaxY = 440;
// The corner regions on the left begin only below this x.
inline constexpr float EX_CameraLeftCornerX = 150;

// The state a shot at `p` (play-field pixels) asks for: EX_CameraNormal in the middle, 2..8 in a
// follow region, EX_CameraNoRegion elsewhere.
constexpr signed char EX_CameraRegionFor(engine::Vec2 p) {
    const bool top = p.y > EX_CameraMiddleMaxY;
    const bool bottom = p.y < EX_CameraMiddleMinY;
    const bool right = p.x > EX_CameraMiddleMaxX;
    const bool leftCorner = p.x < EX_CameraLeftCornerX;
    if (top) return right ? 3 : leftCorner ? 4 : 2;
    if (bottom) return right ? 6 : leftCorner ? 7 : 8;
    if (right) return 5;
    if (p.x >= EX_CameraMiddleMinX) return EX_CameraNormal;
    return EX_CameraNoRegion;
}

// Where the play-field moves to while following toward `state` (2..8); the normal view elsewhere.
constexpr engine::Vec2 EX_CameraFieldTarget(signed char state, float panX, float panY) {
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
