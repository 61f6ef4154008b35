#include "engine/action/ActionInterval.h"
#include "engine/scene/Node.h"
#include "physics/MovingBodies.h"
#include "physics/World.h"
#include "play/PlayScene.h"
#include "play/CameraFollow.h"
#include "core/PlayLayout.h"

void CGame::CameraFollowToward(engine::Node* background, engine::Node* field, signed char state) {
    background->stopAllActions();
    field->stopAllActions();
    field->runAction(engine::Spawn::create(
        {engine::MoveTo::create(cameraTime, EX_CameraFieldTarget(state, cameraPanX, cameraPanY)),
         engine::ScaleTo::create(cameraTime, fieldZoomX, fieldZoomY)}));
    background->runAction(engine::ScaleTo::create(cameraTime, backZoomX, backZoomY));
    cameraState = state;
}

void CGame::CameraReturnToNormal(engine::Node* background, engine::Node* field) {
    const float seconds = cameraTime - play::kCameraReturnShorter;
    background->stopAllActions();
    field->stopAllActions();
    field->runAction(engine::Spawn::create(
        {engine::MoveTo::create(seconds, play::kScreenCentre), engine::ScaleTo::create(seconds, 1.0f)}));
    background->runAction(engine::ScaleTo::create(seconds, 1.0f));
}

signed char CGame::ShowBModeTime(engine::Node* background, engine::Node* field) {
    // The logic thread clears the shot pointer before it hands over the shot's removal, so a
    // non-null pointer names a sprite that is still alive.
    if (CSpriteBullet* shot = CVOKGame::staticP_MyBox.load()) {
        if (cameraState == EX_CameraDismissed) return cameraState;
        const signed char region = EX_CameraRegionFor(shot->getPosition());
        if (region == EX_CameraNormal) {
            if (cameraState != EX_CameraNormal) {
                CameraReturnToNormal(background, field);
                cameraState = EX_CameraNormal;
            }
        } else if (region != EX_CameraNoRegion && region != cameraState) {
            CameraFollowToward(background, field, region);
        }
    } else if (cameraState != EX_CameraNormal) {
        if (cameraState != EX_CameraDismissed) CameraReturnToNormal(background, field);
        cameraState = EX_CameraNormal;
    }
    return cameraState;
}

bool CGame::ShowBModeTouch(engine::Node* background, engine::Node* field) {
    if (cameraState == EX_CameraNormal) return true;
    if (cameraState == EX_CameraDismissed) {
        cameraState = EX_CameraNormal;
        return true;
    }
    // A release while following only brings the view back; it fires nothing.
    CameraReturnToNormal(background, field);
    cameraState = EX_CameraDismissed;
    return false;
}
