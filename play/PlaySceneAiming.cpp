#include "core/GameState.h"
#include "engine/action/Animation.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteBatch.h"
#include "engine/scene/Touch.h"
#include "physics/World.h"
#include "core/VectorMath.h"
#include "play/PlayScene.h"
#include "play/CameraFollow.h"
#include "core/PlayLayout.h"
#include "art/ArtRegions.h"
#include "play/PlaySave.h"
#include "core/draw/PanelVeil.h"
#include "core/draw/AimLine.h"

namespace {
bool CameraAllowsAiming(signed char state) {
    return state == EX_CameraNormal || state == EX_CameraDismissed;
}
}  // namespace

bool CGame::AcceptsInput() const { return isReady && EX_SceneState_int == EX_Scene_Play; }

bool CGame::AcceptsAiming() const { return AcceptsInput() && !summaryNode->isVisible() && !EX_isPause; }

void CGame::TurnCannonToward(const engine::Vec2& p) {
    const engine::Vec2 d = p - cannon->getPosition();
    cannon->setRotation(-Calc2VecAngleVOK(play::kCannonFacing, d));
}

void CGame::DrawAimLineTo(const engine::Vec2& p) {
    aimLine->setVisible(true);
    aimLine->SetDrawPoint(play::kCannonPos, aimLine->convertToNodeSpace(p));
}

void CGame::AfterFiring() {
    FreeShowGhost();
    if (cannonFireAnim) cannon->stopAction(cannonFireAnim);
    cannon->setTextureRect(art::kCannonRest.rect);
    if (cannonFireAnim) cannon->runAction(cannonFireAnim);
    aimLine->setVisible(false);
}

void CGame::onTouchesBegan(const std::vector<engine::Touch>& touches) {
    if (touches.empty() || !AcceptsAiming()) return;
    const engine::Vec2 p = touches.front().location;
    isKeyAiming = false;  // the finger takes over the aim
    steeringWheel.TouchBegin(p);
    if (steeringWheel.GetIsVisible() || fireDelay >= 0) return;
    isAiming = true;
    if (!CameraAllowsAiming(cameraState)) return;
    TurnCannonToward(p);
    cannon->setTextureRect(art::kCannonCocked.rect);
    DrawAimLineTo(p);
}

void CGame::onTouchesMoved(const std::vector<engine::Touch>& touches) {
    if (touches.empty() || !AcceptsAiming()) return;
    const engine::Vec2 p = touches.front().location;
    steeringWheel.TouchMove(p);
    if (steeringWheel.GetIsVisible() || !isAiming || fireDelay >= 0 || !CameraAllowsAiming(cameraState))
        return;
    TurnCannonToward(p);
    DrawAimLineTo(p);
}

void CGame::onTouchesEnded(const std::vector<engine::Touch>& touches) {
    if (touches.empty() || !AcceptsInput()) return;
    const engine::Vec2 p = touches.front().location;
    if (!summaryNode->isVisible() && !EX_isPause) {
        steeringWheel.TouchEnd(p);
        if (!steeringWheel.GetIsVisible() && isAiming && fireDelay < 0) {
            if (ShowBModeTouch(backgroundRoot, playField))
                FireAimedShot(p);
            else
                cannon->setTextureRect(art::kCannonRest.rect);
        }
    }
    isAiming = false;
}

void CGame::FireAimedShot(const engine::Vec2& p) {
    TurnCannonToward(p);
    FireAimedShotAlong(p - cannon->getPosition());
}

void CGame::FireAimedShotAlong(const engine::Vec2& d) {
    isKeyAiming = false;
    CVOKGame::CG_AddBullet(objectBatch, objectBatch->getTexture(), play::kAimedShotStart, b2Vec2(d.x, d.y),
                           this, false);
    AfterFiring();
}

void CGame::Callback_ManipulationButton(engine::Ref*) {
    if (!AcceptsInput() || summaryNode->isVisible() || isLevelOver) return;
    // The prop shot costs no prop: the count only shows what the shop has sold.
    cannon->setRotation(0);
    CVOKGame::CG_AddBullet(objectBatch, objectBatch->getTexture(), play::kPropShotStart, b2Vec2(1, 0), this,
                           true);
    AfterFiring();
    steeringWheel.SetVisible(true);
    propCountDigit->setTextureRect(art::FrameRect(art::kHudPropDigits, play::SaveProps()));
}
