#pragma once

#include <string>

#include "engine/platform/RecordingAudioEngine.h"
#include "engine/platform/RecordingMessageBox.h"
#include "engine/render/NullRenderer.h"
#include "play/PlayedLevel.h"

class PlayScene;

// The real engine and game without a window or a sound card: the null renderer, recorded sound
// and message boxes, a 960 × 540 design-size window, the pictures of an assets directory
// unscrambled as the game loads them, the save files in a writable directory, the scene directory
// wired into the game state and the start-up art loaded. The play tests, the level checker and
// the benchmarks all stand on one. Main thread only; one stage at a time per process.
class HeadlessStage {
public:
    static constexpr int kWidth = 960, kHeight = 540;

    // A stage that lives as long as the process is stopped by its owner before the process ends:
    // by the time static objects are destroyed the engine's singletons may be gone already.
    HeadlessStage() = default;
    HeadlessStage(const HeadlessStage&) = delete;
    HeadlessStage& operator=(const HeadlessStage&) = delete;

    // Puts the stand-ins into the engine, points it at the two directories (each with or without
    // its final '/') and loads the start-up art. False when the art could not be loaded.
    bool Start(const std::string& assetsDir, const std::string& writableDir);
    // Ends the running scene, lets go of the shared art and every texture and takes the stand-ins
    // out of the engine again. Nothing when the stage is not started.
    void Stop();

    // Runs the play scene of `level` on its chapter's art, through its entry (two frames): the
    // play layer, or null when it did not start. Its logic thread runs from the end of the entry,
    // as in the game.
    PlayScene* EnterPlayScene(play::PlayedLevel level);
    // The same for the catalogue's level at `at`; null for an address outside the catalogue.
    PlayScene* EnterPlayScene(core::LevelAddress at);
    // The play layer of the running scene, or null.
    static PlayScene* RunningPlayScene();

    engine::NullRenderer renderer{engine::RectI{0, 0, kWidth, kHeight}};
    engine::RecordingAudioEngine audio;
    engine::RecordingMessageBox boxes;

private:
    bool isStarted = false;
};

