#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/base/Frame.h"
#include "engine/base/Geometry.h"
#include "core/LevelAddress.h"
#include "levels/LevelRecord.h"
#include "tools/headless/HeadlessStage.h"

class PlayScene;
class ShotSprite;
struct WorldMessage;

// A headless game with level 0-0 in play: the real director, scenes, touch path and logic thread
// on the headless stage (null renderer, recorded sound and message boxes), with small scrambled
// stand-in pictures under every file name of the art manifest and a save in a scratch directory.
class PlayStage : public testing::Test {
protected:
    static constexpr float kFrame = engine::kFrameSeconds;

    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;
    void TearDown() override;

    // The play layer of the running scene, or null.
    static PlayScene* FindGame();
    // Frames of 1/60 s; `paced` sleeps a frame's time after each so the logic thread ticks alongside.
    static void Frames(int n, bool paced = false);
    // Past the level's first second, when shots may leave, with the logic thread stopped: the
    // world steps only when a test steps it.
    static void ReadyToFireWithoutThread();
    // Touches at design point p through the window's touch path; a tap is a touch down and up.
    static void TouchBegin(engine::Vec2 p);
    static void TouchMove(engine::Vec2 p);
    static void TouchEnd(engine::Vec2 p);
    static void Tap(engine::Vec2 p);
    // Clears the stage and plays the catalogue's level at `at` in the running scene, as the next
    // level button does.
    void PlayLevel(core::LevelAddress at);
    // A level from outside the catalogue: one target straight ahead of the cannon, nothing to guard.
    static LevelData OneTargetAhead();
    // Steps the world without the thread until the outcome is decided (at most ten seconds).
    void StepUntilDecided();
    // A shot sprite on stage that no registry knows, so that its messages are the test's alone.
    ShotSprite* LooseShot(bool steered);
    // The world's moves of `shot` through `points`, one message each, as a flight hands them over.
    void FlyThrough(ShotSprite* shot, const std::vector<engine::Vec2>& points);
    // Hands `messages` to the scene as the world's hand-over and one frame's drain would.
    void Handle(const std::vector<WorldMessage>& messages);
    // The recorded sound calls since the last look, with the assets directory taken off the paths.
    static std::vector<std::string> TakeAudioCalls();

    static inline std::filesystem::path scratch;
    static inline HeadlessStage stage;
    PlayScene* game = nullptr;
    std::vector<ShotSprite*> looseShots;  // made by LooseShot, each with one reference of the stage's
};
