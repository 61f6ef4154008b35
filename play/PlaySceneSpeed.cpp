#include <algorithm>

#include "core/GameState.h"
#include "core/PlayLayout.h"
#include "core/Sound.h"
#include "engine/scene/Menu.h"
#include "play/PlayScene.h"

// The speed button cycles x1 -> x2 -> x3 -> x1 and shows the picture of the speed in force. A
// faster speed only shortens the logic's tick (13, 6.5, 4.33 ms); every step is still 1/60 s of
// world time, so a shot flies the same path at every speed and only reaches its end sooner.

void PlayScene::SetSpeed(int newSpeed) {
    speed = std::clamp(newSpeed, 1, layout::kMaxSpeed);
    core::Game().logicTickMs = double(core::kLogicTickMs) / speed;
    hud.ShowSpeed(speed);
}

void PlayScene::OnNextSpeed(engine::Ref*) {
    if (!AcceptsInput()) return;
    sound::PlayButtonSound();
    SetSpeed(speed % layout::kMaxSpeed + 1);
}
