#include <algorithm>
#include <cmath>

#include "core/GameState.h"
#include "core/PlayLayout.h"
#include "core/SceneFlow.h"
#include "core/draw/AimLine.h"
#include "core/draw/PanelVeil.h"
#include "art/ArtRegions.h"
#include "engine/scene/Key.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"
#include "play/PlayScene.h"

// The play scene on a desktop keyboard. Every key takes the path of the button it stands for.

namespace {
// The keys turn the aim this much per press, and ten times as much with Shift held.
constexpr double kFineAimStep = 0.1;
constexpr double kCoarseAimStep = 1.0;
}  // namespace

void PlayScene::TurnKeyAim(double degrees) {
    if (!MayTurnCannon()) return;
    aim.TurnByKeys(degrees);
}

void PlayScene::FireKeyAim() {
    if (!MayAim()) return;
    // As a lifted finger: a view that follows a shot comes back first, and that press fires nothing.
    if (!camera.AllowsFiring()) return;
    FireAimedShotAlong(play::AimDirection(aim.KeyAimDegrees()));
}

void PlayScene::onKeyPressed(const engine::KeyPress& press) {
    if (!AcceptsInput()) return;
    using engine::Key;
    const double step = press.shift ? kCoarseAimStep : kFineAimStep;
    switch (press.key) {
        case Key::Up:
        case Key::Left: TurnKeyAim(step); break;
        case Key::Down:
        case Key::Right: TurnKeyAim(-step); break;
        case Key::Space:
            if (aim.IsKeyAiming() && !IsPanelShown()) {
                FireKeyAim();
                break;
            }
            [[fallthrough]];
        case Key::P:
            if (IsPauseMenuOpen())
                OnContinue(nullptr);
            else if (!IsPanelShown())
                PauseOrLeaveSummary();
            break;
        case Key::R: OnRestart(nullptr); break;
        case Key::Enter:
            if (aim.IsKeyAiming() && !IsPanelShown()) {
                FireKeyAim();
                break;
            }
            if (summary.IsShown(play::PanelButton::Retry)) {
                OnRetry(nullptr);
                break;
            }
            [[fallthrough]];
        case Key::N:
            if (summary.IsShown(play::PanelButton::NextLevel)) OnNextLevel(nullptr);
            break;
    }
}
