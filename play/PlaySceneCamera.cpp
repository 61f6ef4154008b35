/*
 * Pans and zooms the play field to keep a flying shot in view, zooms the background with it, and
 * brings both back. FollowShotWithCamera picks the view from the shot's region, while
 * CameraAllowsFiring lets a release dismiss a follow. They share camera.state, which
 * CameraFollowToward sets itself but CameraReturnToNormal leaves to its callers.
 */
#include "engine/action/ActionInterval.h"
#include "engine/scene/Node.h"
#include "physics/MovingBodies.h"
#include "physics/Simulation.h"
#include "play/PlayScene.h"
#include "play/CameraFollow.h"
#include "core/PlayLayout.h"

void PlayScene::CameraFollowToward(signed char state) {
    engine::Node* background = field.backgroundRoot;
    engine::Node* playField = field.playField;
    // A move still under way would pull the nodes against the new one, so both are stopped first.
    background->stopAllActions();
    playField->stopAllActions();
    playField->runAction(engine::Spawn::create(
        {engine::MoveTo::create(layout::kCameraSeconds,
                                play::CameraFieldTarget(state, layout::kCameraPanX, layout::kCameraPanY)),
         engine::ScaleTo::create(layout::kCameraSeconds, layout::kFieldZoom, layout::kFieldZoom)}));
    background->runAction(
        engine::ScaleTo::create(layout::kCameraSeconds, layout::kBackgroundZoom, layout::kBackgroundZoom));
    camera.state = state;
}

void PlayScene::CameraReturnToNormal() {
    engine::Node* background = field.backgroundRoot;
    engine::Node* playField = field.playField;
    const float seconds = layout::kCameraSeconds - layout::kCameraReturnShorter;
    background->stopAllActions();
    playField->stopAllActions();
    playField->runAction(engine::Spawn::create(
        {engine::MoveTo::create(seconds, layout::kScreenCentre), engine::ScaleTo::create(seconds, 1.0f)}));
    background->runAction(engine::ScaleTo::create(seconds, 1.0f));
}

signed char PlayScene::FollowShotWithCamera() {
    // The logic thread clears the shot pointer before it hands over the shot's removal, so a
    // non-null pointer names a sprite that is still alive.
    if (ShotSprite* shot = physics::Sim().ShotInFlight()) {
        // A dismissed follow stays dismissed for as long as a shot is in flight; otherwise the
        // next frame would take the view away again.
        if (camera.state == play::kCameraDismissed) return camera.state;
        const signed char region = play::CameraRegionFor(shot->getPosition());
        if (region == play::kCameraNormal) {
            if (camera.state != play::kCameraNormal) {
                CameraReturnToNormal();
                camera.state = play::kCameraNormal;
            }
        } else if (region != play::kCameraNoRegion && region != camera.state) {
            // Reached only when the region changes, since restarting the move every frame would
            // keep it from finishing. A shot in kCameraNoRegion leaves the view as it is.
            CameraFollowToward(region);
        }
    } else if (camera.state != play::kCameraNormal) {
        // After a dismissal the return has already been started, so only the state is left to
        // reset.
        if (camera.state != play::kCameraDismissed) CameraReturnToNormal();
        camera.state = play::kCameraNormal;
    }
    return camera.state;
}

bool PlayScene::CameraAllowsFiring() {
    if (camera.state == play::kCameraNormal) return true;
    if (camera.state == play::kCameraDismissed) {
        // The return is already under way, so this second release fires.
        camera.state = play::kCameraNormal;
        return true;
    }
    // A release while following only brings the view back; it fires nothing.
    CameraReturnToNormal();
    camera.state = play::kCameraDismissed;
    return false;
}
