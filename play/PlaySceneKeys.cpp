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
constexpr double kPi = 3.14159265358979323846;
// The keys turn the aim this much per press, and ten times as much with Shift held.
constexpr double kFineAimStep = 0.1;
constexpr double kCoarseAimStep = 1.0;
// The cannon aims ahead of itself: a shot fired backwards would leave the field at once.
constexpr double kAimLimitDegrees = 89.9;
// How far ahead of the muzzle the key-aimed line reaches.
constexpr float kKeyAimLineLength = 300;

engine::Vec2 AimDirection(double degrees) {
    const double radians = degrees * kPi / 180;
    return {float(std::cos(radians)), float(std::sin(radians))};
}
}  // namespace

void PlayScene::TurnKeyAim(double degrees) {
    if (!AcceptsAiming() || steeringWheel.IsVisible()) return;
    // Tenths of a degree are kept exact, so that any angle is reached again press by press.
    const double tenths = std::round((keyAimDegrees + degrees) * 10);
    keyAimDegrees = std::clamp(tenths / 10, -kAimLimitDegrees, kAimLimitDegrees);
    isKeyAiming = true;
    isAiming = false;
    cannon->setRotation(float(-keyAimDegrees));
    cannon->setTextureRect(art::kCannonCocked.rect);
    DrawAimLineTo(layout::kCannonPos + AimDirection(keyAimDegrees) * kKeyAimLineLength);
}

void PlayScene::FireKeyAim() {
    if (!AcceptsAiming() || steeringWheel.IsVisible() || fireDelay >= 0) return;
    // As a lifted finger: a view that follows a shot comes back first, and that press fires nothing.
    if (!CameraAllowsFiring(backgroundRoot, playField)) return;
    cannon->setRotation(float(-keyAimDegrees));
    FireAimedShotAlong(AimDirection(keyAimDegrees));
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
            if (isKeyAiming && !panel->isVisible()) {
                FireKeyAim();
                break;
            }
            [[fallthrough]];
        case Key::P:
            if (IsPauseMenuOpen())
                OnContinue(nullptr);
            else if (!panel->isVisible())
                PauseOrLeaveSummary();
            break;
        case Key::R: OnRestartOrPause(hudButtons[0].item); break;
        case Key::Enter:
            if (isKeyAiming && !panel->isVisible()) {
                FireKeyAim();
                break;
            }
            if (btnRetry.menu->isVisible()) {
                OnRetry(nullptr);
                break;
            }
            [[fallthrough]];
        case Key::N:
            if (btnNextLevel.menu->isVisible()) OnNextLevel(nullptr);
            break;
    }
}
