#pragma once

#include "engine/base/Geometry.h"
#include "play/CameraFollow.h"

namespace engine {
class Node;
}  // namespace engine

namespace play {

// The camera that follows a shot toward the edge it flies to: it pans and zooms the play field and
// zooms the background. It moves the two nodes it is built over; the play scene's field holds them.
class Camera {
public:
    void Build(engine::Node* backgroundRoot, engine::Node* playField);

    CameraState State() const { return state; }

    // Once a frame: follows the shot at `shotAt` (play-field pixels; null without a shot in flight)
    // and answers the state it leaves.
    CameraState Follow(const engine::Vec2* shotAt);
    // A release of the aim: true when it may fire. While following, it only brings the view back
    // and dismisses the follow for this shot; a dismissed follow is over with this release.
    bool AllowsFiring();
    // Back to the normal view for a level's start: a view that follows eases back as it does when
    // a shot ends.
    void Reset();

private:
    void FollowToward(CameraState toward);
    void ReturnToNormal();

    engine::Node* backgroundRoot = nullptr;
    engine::Node* playField = nullptr;
    CameraState state = CameraState::Normal;
};

}  // namespace play
