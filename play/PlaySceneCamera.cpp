#include "engine/action/ActionInterval.h"
#include "engine/scene/Node.h"
#include "physics/MovingBodies.h"
#include "physics/Simulation.h"
#include "play/PlayScene.h"
#include "play/CameraFollow.h"
#include "core/PlayLayout.h"

void PlayScene::CameraFollowToward(engine::Node* background, engine::Node* field, signed char state) {
    background->stopAllActions();
    field->stopAllActions();
    field->runAction(engine::Spawn::create(
        {engine::MoveTo::create(cameraTime, play::CameraFieldTarget(state, cameraPanX, cameraPanY)),
         engine::ScaleTo::create(cameraTime, fieldZoomX, fieldZoomY)}));
    background->runAction(engine::ScaleTo::create(cameraTime, backZoomX, backZoomY));
    cameraState = state;
}

void PlayScene::CameraReturnToNormal(engine::Node* background, engine::Node* field) {
    const float seconds = cameraTime - layout::kCameraReturnShorter;
    background->stopAllActions();
    field->stopAllActions();
    field->runAction(engine::Spawn::create(
        {engine::MoveTo::create(seconds, layout::kScreenCentre), engine::ScaleTo::create(seconds, 1.0f)}));
    background->runAction(engine::ScaleTo::create(seconds, 1.0f));
}

signed char PlayScene::FollowShotWithCamera(engine::Node* background, engine::Node* field) {
    // The logic thread clears the shot pointer before it hands over the shot's removal, so a
    // non-null pointer names a sprite that is still alive.
    if (ShotSprite* shot = physics::Sim().ShotInFlight()) {
        if (cameraState == play::kCameraDismissed) return cameraState;
        const signed char region = play::CameraRegionFor(shot->getPosition());
        if (region == play::kCameraNormal) {
            if (cameraState != play::kCameraNormal) {
                CameraReturnToNormal(background, field);
                cameraState = play::kCameraNormal;
            }
        } else if (region != play::kCameraNoRegion && region != cameraState) {
            CameraFollowToward(background, field, region);
        }
    } else if (cameraState != play::kCameraNormal) {
        if (cameraState != play::kCameraDismissed) CameraReturnToNormal(background, field);
        cameraState = play::kCameraNormal;
    }
    return cameraState;
}

bool PlayScene::CameraAllowsFiring(engine::Node* background, engine::Node* field) {
    if (cameraState == play::kCameraNormal) return true;
    if (cameraState == play::kCameraDismissed) {
        cameraState = play::kCameraNormal;
        return true;
    }
    // A release while following only brings the view back; it fires nothing.
    CameraReturnToNormal(background, field);
    cameraState = play::kCameraDismissed;
    return false;
}
