#include "core/GameState.h"
#include "core/PlayLayout.h"
#include "engine/scene/Touch.h"
#include "play/PlaySave.h"
#include "play/PlayScene.h"

// When and how the player aims and fires: the rules the touches and the keys share, and the
// touches themselves.

bool PlayScene::AcceptsInput() const { return isReady && core::Game().sceneState == core::SceneCode::Play; }

bool PlayScene::AcceptsAiming() const { return AcceptsInput() && !summary.IsShown() && !core::Game().isPaused; }

bool PlayScene::MayAim() const { return AcceptsAiming() && aim.IsReady(); }

bool PlayScene::MayTurnCannon() const {
    // While the view follows a shot the aim line is hidden, and the cannon stays as it is.
    return MayAim() && !play::IsFollowing(camera.State());
}

void PlayScene::AfterFiring() {
    effects.ClearHitMarks();
    aim.AfterFiring();
}

void PlayScene::RememberFiredAngle() {
    field.lastFiredDegrees = aim.ShownDegrees();
    field.lastFiredLevel = LevelKey();
}

void PlayScene::ShowLastFiredMarker() {
    if (field.lastFiredLevel != LevelKey()) field.lastFiredDegrees.reset();
    aim.ShowMarker(field.lastFiredDegrees);
}

void PlayScene::onTouchesBegan(const std::vector<engine::Touch>& touches) {
    if (touches.empty() || !AcceptsAiming()) return;
    const engine::Vec2 p = touches.front().location;
    aim.TakeFinger();
    aim.Wheel().TouchBegin(p);
    if (!MayAim()) return;
    aim.StartAiming();
    if (!MayTurnCannon()) return;
    aim.TurnToward(p);
    aim.Cock();
    aim.DrawLineTo(p);
}

void PlayScene::onTouchesMoved(const std::vector<engine::Touch>& touches) {
    if (touches.empty() || !AcceptsAiming()) return;
    const engine::Vec2 p = touches.front().location;
    aim.Wheel().TouchMove(p);
    if (!aim.IsAiming() || !MayTurnCannon()) return;
    aim.TurnToward(p);
    aim.DrawLineTo(p);
}

void PlayScene::onTouchesEnded(const std::vector<engine::Touch>& touches) {
    if (touches.empty() || !AcceptsInput()) return;
    const engine::Vec2 p = touches.front().location;
    if (!summary.IsShown() && !core::Game().isPaused) {
        aim.Wheel().TouchEnd(p);
        if (aim.IsAiming() && MayAim()) {
            if (camera.AllowsFiring())
                FireAimedShot(p);
            else
                aim.Rest();
        }
    }
    aim.StopAiming();
}

void PlayScene::FireAimedShot(const engine::Vec2& p) {
    aim.TurnToward(p);
    FireAimedShotAlong(p - aim.Cannon()->getPosition());
}

void PlayScene::FireAimedShotAlong(const engine::Vec2& d) {
    if (FireShot(layout::kAimedShotStart, b2Vec2(d.x, d.y), false)) RememberFiredAngle();
    AfterFiring();
}

void PlayScene::OnPropShot(engine::Ref*) {
    if (!AcceptsInput() || summary.IsShown() || summary.IsLevelOver()) return;
    // The prop shot costs no prop: the count only shows what the shop has sold.
    aim.FaceStraightAhead();
    FireShot(layout::kPropShotStart, b2Vec2(1, 0), true);
    AfterFiring();
    aim.Wheel().SetVisible(true);
    hud.ShowProps(play::SaveProps());
}
