#pragma once

#include "engine/base/Geometry.h"

namespace play {

// Where the camera looks: the normal view, the follow dismissed for the current shot, or following
// the shot toward one edge region of the field.
enum class CameraState : signed char {
    Normal = 0,
    Dismissed = 1,
    FollowTop = 2,
    FollowTopRight = 3,
    FollowTopLeft = 4,
    FollowRight = 5,
    FollowBottomRight = 6,
    FollowBottomLeft = 7,
    FollowBottom = 8,
};

// Whether the view follows a shot toward an edge (neither normal nor dismissed).
constexpr bool IsFollowing(CameraState state) {
    return state != CameraState::Normal && state != CameraState::Dismissed;
}

// The middle of the field; outside it the view follows the shot.
inline constexpr float kCameraMiddleMinX = 100, kCameraMiddleMaxX = 760;
inline constexpr float kCameraMiddleMinY = 100, kCameraMiddleMaxY = 440;
// The corner regions on the left begin only below this x.
inline constexpr float kCameraLeftCornerX = 150;

// What a shot at `p` (play-field pixels) asks of the camera.
enum class CameraRegion : signed char {
    Middle,  // the normal view
    Edge,    // follow toward the edge the state of CameraEdgeFor names
    None,    // outside the middle but in no region (the cannon's side at middle height)
};

// The region a shot at `p` lies in, and for an edge the follow state toward it.
struct CameraAsk {
    CameraRegion region;
    CameraState state;
    friend constexpr bool operator==(const CameraAsk&, const CameraAsk&) = default;
};

constexpr CameraAsk CameraRegionFor(engine::Vec2 p) {
    const bool top = p.y > kCameraMiddleMaxY;
    const bool bottom = p.y < kCameraMiddleMinY;
    const bool right = p.x > kCameraMiddleMaxX;
    const bool leftCorner = p.x < kCameraLeftCornerX;
    using enum CameraState;
    if (top) return {CameraRegion::Edge, right ? FollowTopRight : leftCorner ? FollowTopLeft : FollowTop};
    if (bottom) return {CameraRegion::Edge, right ? FollowBottomRight : leftCorner ? FollowBottomLeft : FollowBottom};
    if (right) return {CameraRegion::Edge, FollowRight};
    if (p.x >= kCameraMiddleMinX) return {CameraRegion::Middle, Normal};
    return {CameraRegion::None, Normal};
}

// Where the play-field moves to while following toward `state`; the normal view elsewhere.
constexpr engine::Vec2 CameraFieldTarget(CameraState state, float panX, float panY) {
    const engine::Vec2 centre = engine::kDesignCentre;
    switch (state) {
        case CameraState::FollowTop: return {centre.x, centre.y - panY};
        case CameraState::FollowTopRight: return {centre.x - panX, centre.y - panY};
        case CameraState::FollowTopLeft: return {centre.x + panX, centre.y - panY};
        case CameraState::FollowRight: return {centre.x - panX, centre.y};
        case CameraState::FollowBottomRight: return {centre.x - panX, centre.y + panY};
        case CameraState::FollowBottomLeft: return {centre.x + panX, centre.y + panY};
        case CameraState::FollowBottom: return {centre.x, centre.y + panY};
        case CameraState::Normal:
        case CameraState::Dismissed: return centre;
    }
    return centre;
}

}  // namespace play
