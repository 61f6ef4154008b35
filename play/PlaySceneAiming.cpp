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

bool PlayScene::AcceptsInput() const { return isReady && core::Game().sceneState == core::SceneCode::Play; }

bool PlayScene::AcceptsAiming() const { return AcceptsInput() && !panels.veil->isVisible() && !core::Game().isPaused; }

bool PlayScene::MayAim() const {
    return AcceptsAiming() && !aim.steeringWheel.IsVisible() && aim.fireDelay < 0;
}

bool PlayScene::MayTurnCannon() const {
    // While the view follows a shot the aim line is hidden, and the cannon stays as it is.
    return MayAim() && !play::IsFollowing(camera.State());
}

void PlayScene::TurnCannonToward(const engine::Vec2& p) {
    const engine::Vec2 d = p - aim.cannon->getPosition();
    aim.cannon->setRotation(-core::SignedAngleDegrees(layout::kCannonFacing, d));
}

void PlayScene::AfterFiring() {
    aim.isKeyAiming = false;
    ClearHitMarks();
    if (aim.cannonFiring) aim.cannon->stopAction(aim.cannonFiring);
    aim.cannon->setTextureRect(art::kCannonRest.rect);
    if (aim.cannonFiring) aim.cannon->runAction(aim.cannonFiring);
    HideAimLine();
    HideLastFiredMarker();
}

void PlayScene::onTouchesBegan(const std::vector<engine::Touch>& touches) {
    if (touches.empty() || !AcceptsAiming()) return;
    const engine::Vec2 p = touches.front().location;
    aim.isKeyAiming = false;  // the finger takes over the aim
    aim.keysStartFromMarker = false;
    aim.steeringWheel.TouchBegin(p);
    if (!MayAim()) return;
    aim.isAiming = true;
    if (!MayTurnCannon()) return;
    TurnCannonToward(p);
    aim.cannon->setTextureRect(art::kCannonCocked.rect);
    DrawAimLineTo(p);
}

void PlayScene::onTouchesMoved(const std::vector<engine::Touch>& touches) {
    if (touches.empty() || !AcceptsAiming()) return;
    const engine::Vec2 p = touches.front().location;
    aim.steeringWheel.TouchMove(p);
    if (!aim.isAiming || !MayTurnCannon()) return;
    TurnCannonToward(p);
    DrawAimLineTo(p);
}

void PlayScene::onTouchesEnded(const std::vector<engine::Touch>& touches) {
    if (touches.empty() || !AcceptsInput()) return;
    const engine::Vec2 p = touches.front().location;
    if (!panels.veil->isVisible() && !core::Game().isPaused) {
        aim.steeringWheel.TouchEnd(p);
        if (aim.isAiming && MayAim()) {
            if (camera.AllowsFiring())
                FireAimedShot(p);
            else
                aim.cannon->setTextureRect(art::kCannonRest.rect);
        }
    }
    aim.isAiming = false;
}

void PlayScene::FireAimedShot(const engine::Vec2& p) {
    TurnCannonToward(p);
    FireAimedShotAlong(p - aim.cannon->getPosition());
}

void PlayScene::FireAimedShotAlong(const engine::Vec2& d) {
    if (FireShot(layout::kAimedShotStart, b2Vec2(d.x, d.y), false)) RememberFiredAngle();
    AfterFiring();
}

void PlayScene::OnPropShot(engine::Ref*) {
    if (!AcceptsInput() || panels.veil->isVisible() || panels.isLevelOver) return;
    // The prop shot costs no prop: the count only shows what the shop has sold.
    aim.cannon->setRotation(0);
    FireShot(layout::kPropShotStart, b2Vec2(1, 0), true);
    AfterFiring();
    aim.steeringWheel.SetVisible(true);
    hud.propCount->setTextureRect(art::FrameRect(art::kHudPropDigits, play::SaveProps()));
}
