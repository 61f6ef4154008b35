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
// The cannon aims ahead of itself: a shot fired backwards would leave the field at once.
constexpr double kAimLimitDegrees = 89.9;
// How far ahead of the muzzle the key-aimed line reaches.
constexpr float kKeyAimLineLength = 300;

// The cannon holds its angle as a float: an angle within this many tenths of a whole tenth is
// read as that tenth.
constexpr double kOnATenth = 1e-3;

// An angle near a whole tenth of a degree is put exactly on it, so that any angle the keys reach
// is reached again press by press; an angle a finger left between tenths stays where it is.
double OnItsTenth(double degrees) {
    const double tenths = std::round(degrees * 10);
    return std::abs(degrees * 10 - tenths) < kOnATenth ? tenths / 10 : degrees;
}
}  // namespace

void PlayScene::TurnKeyAim(double degrees) {
    if (!MayTurnCannon()) return;
    // The keys turn the cannon on from the angle it shows, wherever a finger, a restart or the
    // last key left it; the first press after a restart turns on from the marked angle last fired.
    const double from = aim.keysStartFromMarker ? *aim.lastFiredDegrees : ShownCannonDegrees();
    aim.keysStartFromMarker = false;
    aim.keyAimDegrees = std::clamp(OnItsTenth(from + degrees), -kAimLimitDegrees, kAimLimitDegrees);
    aim.isKeyAiming = true;
    aim.isAiming = false;
    aim.cannon->setRotation(float(-aim.keyAimDegrees));
    aim.cannon->setTextureRect(art::kCannonCocked.rect);
    DrawAimLineTo(layout::kCannonPos + play::AimDirection(aim.keyAimDegrees) * kKeyAimLineLength);
}

void PlayScene::FireKeyAim() {
    if (!MayAim()) return;
    // As a lifted finger: a view that follows a shot comes back first, and that press fires nothing.
    if (!camera.AllowsFiring()) return;
    FireAimedShotAlong(play::AimDirection(aim.keyAimDegrees));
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
            if (aim.isKeyAiming && !IsPanelShown()) {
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
        case Key::R: OnRestartOrPause(hud.restart.item); break;
        case Key::Enter:
            if (aim.isKeyAiming && !IsPanelShown()) {
                FireKeyAim();
                break;
            }
            if (panels.retry.menu->isVisible()) {
                OnRetry(nullptr);
                break;
            }
            [[fallthrough]];
        case Key::N:
            if (panels.nextLevel.menu->isVisible()) OnNextLevel(nullptr);
            break;
    }
}
