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

void CGame::TurnKeyAim(double degrees) {
    if (!AcceptsAiming() || steeringWheel.GetIsVisible()) return;
    // Tenths of a degree are kept exact, so that any angle is reached again press by press.
    const double tenths = std::round((keyAimDegrees + degrees) * 10);
    keyAimDegrees = std::clamp(tenths / 10, -kAimLimitDegrees, kAimLimitDegrees);
    isKeyAiming = true;
    isAiming = false;
    cannon->setRotation(float(-keyAimDegrees));
    cannon->setTextureRect(art::kCannonCocked.rect);
    DrawAimLineTo(play::kCannonPos + AimDirection(keyAimDegrees) * kKeyAimLineLength);
}

void CGame::FireKeyAim() {
    if (!AcceptsAiming() || steeringWheel.GetIsVisible() || fireDelay >= 0) return;
    // As a lifted finger: a view that follows a shot comes back first, and that press fires nothing.
    if (!ShowBModeTouch(backgroundRoot, playField)) return;
    cannon->setRotation(float(-keyAimDegrees));
    FireAimedShotAlong(AimDirection(keyAimDegrees));
}

void CGame::onKeyPressed(const engine::KeyPress& press) {
    if (!AcceptsInput()) return;
    using engine::Key;
    const double step = press.shift ? kCoarseAimStep : kFineAimStep;
    switch (press.key) {
        case Key::Up:
        case Key::Left: TurnKeyAim(step); break;
        case Key::Down:
        case Key::Right: TurnKeyAim(-step); break;
        case Key::Space:
            if (isKeyAiming && !summaryNode->isVisible()) {
                FireKeyAim();
                break;
            }
            [[fallthrough]];
        case Key::P:
            if (IsPauseMenuOpen())
                Callback_Continue(nullptr);
            else if (!summaryNode->isVisible())
                PauseOrLeaveSummary();
            break;
        case Key::R: Callback_pauseAndinit(hudButtons[0].item); break;
        case Key::Enter:
            if (isKeyAiming && !summaryNode->isVisible()) {
                FireKeyAim();
                break;
            }
            if (btnRetry.menu->isVisible()) {
                Callback_Retry(nullptr);
                break;
            }
            [[fallthrough]];
        case Key::N:
            if (btnNextLevel.menu->isVisible()) Callback_NextLevel(nullptr);
            break;
    }
}
