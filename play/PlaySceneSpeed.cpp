#include <algorithm>

#include "core/GameState.h"
#include "core/PlayLayout.h"
#include "core/SceneFlow.h"
#include "engine/scene/Menu.h"
#include "play/PlayScene.h"

// The speed button cycles x1 -> x2 -> x3 -> x1 and shows the picture of the speed in force. A
// faster speed only shortens the logic's tick (13, 6.5, 4.33 ms); every step is still 1/60 s of
// world time, so a shot flies the same path at every speed and only reaches its end sooner.

void CGame::SetSpeed(int newSpeed) {
    speed = std::clamp(newSpeed, 1, play::kMaxSpeed);
    EX_nAnimationInterval = double(play::kLogicTickMilliseconds) / speed;
    for (int i = 0; i < play::kMaxSpeed; ++i)
        if (speedButtons[i].item) speedButtons[i].item->setVisible(i == speed - 1);
}

void CGame::SpeedX1(engine::Ref*) {
    if (!AcceptsInput()) return;
    EX_PlayButtonSound();
    SetSpeed(2);
}

void CGame::SpeedX2(engine::Ref*) {
    if (!AcceptsInput()) return;
    EX_PlayButtonSound();
    SetSpeed(3);
}

void CGame::SpeedX3(engine::Ref*) {
    if (!AcceptsInput()) return;
    EX_PlayButtonSound();
    SetSpeed(1);
}
