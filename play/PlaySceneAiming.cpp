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
    return state == play::kCameraNormal || state == play::kCameraDismissed;
}
}  // namespace

bool PlayScene::AcceptsInput() const { return isReady && core::Game().sceneState == core::ScenePlay; }

bool PlayScene::AcceptsAiming() const { return AcceptsInput() && !panel->isVisible() && !core::Game().isPaused; }

void PlayScene::TurnCannonToward(const engine::Vec2& p) {
    const engine::Vec2 d = p - cannon->getPosition();
    cannon->setRotation(-core::SignedAngleDegrees(layout::kCannonFacing, d));
}

void PlayScene::DrawAimLineTo(const engine::Vec2& p) {
    aimLine->setVisible(true);
    aimLine->SetRay(layout::kCannonPos, aimLine->convertToNodeSpace(p));
}

void PlayScene::AfterFiring() {
    ClearHitMarks();
    if (cannonFireAnim) cannon->stopAction(cannonFireAnim);
    cannon->setTextureRect(art::kCannonRest.rect);
    if (cannonFireAnim) cannon->runAction(cannonFireAnim);
    aimLine->setVisible(false);
}

void PlayScene::onTouchesBegan(const std::vector<engine::Touch>& touches) {
    if (touches.empty() || !AcceptsAiming()) return;
    const engine::Vec2 p = touches.front().location;
    isKeyAiming = false;  // the finger takes over the aim
    steeringWheel.TouchBegin(p);
    if (steeringWheel.IsVisible() || fireDelay >= 0) return;
    isAiming = true;
    if (!CameraAllowsAiming(cameraState)) return;
    TurnCannonToward(p);
    cannon->setTextureRect(art::kCannonCocked.rect);
    DrawAimLineTo(p);
}

void PlayScene::onTouchesMoved(const std::vector<engine::Touch>& touches) {
    if (touches.empty() || !AcceptsAiming()) return;
    const engine::Vec2 p = touches.front().location;
    steeringWheel.TouchMove(p);
    if (steeringWheel.IsVisible() || !isAiming || fireDelay >= 0 || !CameraAllowsAiming(cameraState))
        return;
    TurnCannonToward(p);
    DrawAimLineTo(p);
}

void PlayScene::onTouchesEnded(const std::vector<engine::Touch>& touches) {
    if (touches.empty() || !AcceptsInput()) return;
    const engine::Vec2 p = touches.front().location;
    if (!panel->isVisible() && !core::Game().isPaused) {
        steeringWheel.TouchEnd(p);
        if (!steeringWheel.IsVisible() && isAiming && fireDelay < 0) {
            if (CameraAllowsFiring(backgroundRoot, playField))
                FireAimedShot(p);
            else
                cannon->setTextureRect(art::kCannonRest.rect);
        }
    }
    isAiming = false;
}

void PlayScene::FireAimedShot(const engine::Vec2& p) {
    TurnCannonToward(p);
    FireAimedShotAlong(p - cannon->getPosition());
}

void PlayScene::FireAimedShotAlong(const engine::Vec2& d) {
    isKeyAiming = false;
    FireShot(layout::kAimedShotStart, b2Vec2(d.x, d.y), false);
    AfterFiring();
}

void PlayScene::OnPropShot(engine::Ref*) {
    if (!AcceptsInput() || panel->isVisible() || isLevelOver) return;
    // The prop shot costs no prop: the count only shows what the shop has sold.
    cannon->setRotation(0);
    FireShot(layout::kPropShotStart, b2Vec2(1, 0), true);
    AfterFiring();
    steeringWheel.SetVisible(true);
    propCountDigit->setTextureRect(art::FrameRect(art::kHudPropDigits, play::SaveProps()));
}
