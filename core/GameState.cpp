/*
 * Creates the shared state on the first Game() call, Save()'s included; Reset() refills that same
 * object, so references to it stay valid.
 */
#include "core/GameState.h"

#include "progress/save/SaveGame.h"

namespace core {

GameState::GameState() : save(std::make_unique<SaveGame>()) {}

// Defined here because deleting the save needs SaveGame complete, and the header only declares it.
GameState::~GameState() = default;

void GameState::Reset() {
    targetPlatform = engine::TargetPlatform::Android;
    hasTouchScreen = true;
    isBorder = false;
    displaySize = {0, 0};
    displayScale = 1.0f;
    soundOn = true;
    effectsLevel = kVolumeSteps;
    musicLevel = kVolumeSteps;
    fullscreen = false;
    chosenSoundOn.reset();
    chosenFullscreen.reset();
    logicTickMs = kLogicTickMs;
    sceneState = SceneCode::Startup;
    chapter = 0;
    isPaused = false;
    isBackgroundPause = false;
    fixedRandomSeed = -1;
    // Frees the previous save object, so references obtained earlier from Save() dangle.
    save = std::make_unique<SaveGame>();
    saveStatus = SaveStatus();
}

GameState& Game() {
    static GameState state;
    return state;
}

// Must not be called while save is null.
SaveGame& Save() { return *Game().save; }

}  // namespace core
