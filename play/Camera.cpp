/*
 * Moves and scales the play field toward a shot near the edge and brings the view back, through
 * actions on the two nodes that Build must receive first. Follow chooses the move from the shot's
 * position, and AllowsFiring can call it off. Both share one state, in which Dismissed stops
 * Follow from moving the view while a shot is still reported.
 */
#include "play/Camera.h"

#include "core/PlayLayout.h"
#include "engine/action/ActionInterval.h"
#include "engine/scene/Node.h"

namespace play {

void Camera::Build(engine::Node* background, engine::Node* field) {
    backgroundRoot = background;
    playField = field;
    state = CameraState::Normal;
}

void Camera::FollowToward(CameraState toward) {
    // Unfinished moves are stopped first, or they would fight the new ones over position and
    // scale.
    backgroundRoot->stopAllActions();
    playField->stopAllActions();
    playField->runAction(engine::Spawn::create(
        {engine::MoveTo::create(layout::kCameraSeconds, CameraFieldTarget(toward, layout::kCameraPanX, layout::kCameraPanY)),
         engine::ScaleTo::create(layout::kCameraSeconds, layout::kFieldZoom, layout::kFieldZoom)}));
    backgroundRoot->runAction(
        engine::ScaleTo::create(layout::kCameraSeconds, layout::kBackgroundZoom, layout::kBackgroundZoom));
    state = toward;
}

// Leaves the state alone; each caller sets it.
void Camera::ReturnToNormal() {
    const float seconds = layout::kCameraSeconds - layout::kCameraReturnShorter;
    backgroundRoot->stopAllActions();
    playField->stopAllActions();
    playField->runAction(engine::Spawn::create(
        {engine::MoveTo::create(seconds, layout::kScreenCentre), engine::ScaleTo::create(seconds, 1.0f)}));
    backgroundRoot->runAction(engine::ScaleTo::create(seconds, 1.0f));
}

CameraState Camera::Follow(const engine::Vec2* shotAt) {
    if (shotAt) {
        if (state == CameraState::Dismissed) return state;
        const CameraAsk ask = CameraRegionFor(*shotAt);
        if (ask.region == CameraRegion::Middle) {
            if (state != CameraState::Normal) {
                ReturnToNormal();
                state = CameraState::Normal;
            }
        } else if (ask.region == CameraRegion::Edge && ask.state != state) {
            // Runs only when the wanted state changes, so repeated calls don't restart the move.
            FollowToward(ask.state);
        }
    } else if (state != CameraState::Normal) {
        // After a dismissal the view is already returning, so only the state is cleared.
        if (state != CameraState::Dismissed) ReturnToNormal();
        state = CameraState::Normal;
    }
    return state;
}

// While the camera follows, the first call only sends the view back and returns false; the next
// returns true.
bool Camera::AllowsFiring() {
    if (state == CameraState::Normal) return true;
    if (state == CameraState::Dismissed) {
        state = CameraState::Normal;
        return true;
    }
    ReturnToNormal();
    state = CameraState::Dismissed;
    return false;
}

void Camera::Reset() {
    if (IsFollowing(state)) ReturnToNormal();
    state = CameraState::Normal;
}

}  // namespace play
