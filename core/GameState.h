#pragma once

#include <atomic>
#include <memory>
#include <optional>

#include "core/Units.h"
#include "engine/base/Geometry.h"
#include "engine/platform/TargetPlatform.h"
#include "progress/save/SaveStatus.h"
#include "progress/save/SettingsFile.h"

namespace engine {
class Scene;
}  // namespace engine
class SaveGame;

namespace core {

// Scene-state codes kept in GameState::sceneState.
enum SceneCode : int {
    SceneStartup = 0,
    SceneMainMenu = 1,
    SceneChapterSelect = 2,
    SceneChapterSelectPageTwo = 3,
    SceneShop = 4,
    SceneLevelSelect = 5,
    SceneStory = 6,
    ScenePlay = 7,
    SceneHelp = 8,
    SceneRecords = 9,
    SceneSettings = 10,
    SceneLicences = 11,
};

// The game's levels: 4 chapters of 20, addressed from 0.
inline constexpr int kChapterCount = 4;
inline constexpr int kLevelsPerChapter = 20;

// The volume steps of the settings: 0 is silent, kVolumeSteps full.
inline constexpr int kVolumeSteps = kSettingsVolumeSteps;

// Makes the scene for a scene code; `origin` is the code of the scene that opens the shop or the
// story (the other scenes ignore it). Null for a code that names no scene.
using SceneMaker = engine::Scene* (*)(int sceneCode, int origin);

// The process-wide state every scene shares: which scene is in charge, the level address, the
// display, the sound switch, the pause and the one save object. Written on the main thread; the
// logic thread reads only the pause flag and the tick length, which are atomics for that reason.
struct GameState {
    GameState();
    ~GameState();
    GameState(const GameState&) = delete;
    GameState& operator=(const GameState&) = delete;

    // Back to the values of a fresh process: no scene has entered, level 0-0, sound on, no
    // pause, a fresh save object with the defaults (nothing read), no write failure known. Tests and tools start here.
    // The scene maker is wiring, not state, and stays.
    void Reset();

    engine::TargetPlatform targetPlatform = engine::TargetPlatform::Android;  // taken at launch
    // The host takes touches: the hints and the story say "Touch" and "Tap"; without a touch
    // screen (the desktop, a browser without one) they say "Click", and Esc asks before quitting.
    bool hasTouchScreen = true;
    bool isBorder = false;                // screen squarer than the design: scenes add border bands
    engine::Size displaySize{0, 0};       // frame size in pixels
    float displayScale = 1.0f;            // pen factor of rings, trail and aim line: 1, pens are design units
    bool soundOn = true;                  // sound switch
    // The player's volumes, 0 to kVolumeSteps, scaling every effect and the music channel; and
    // whether the player wants the game fullscreen (hosts with a window apply it).
    int effectsLevel = kVolumeSteps;
    int musicLevel = kVolumeSteps;
    bool fullscreen = false;
    // A launch option (--mute, --fullscreen) holds for its run only: the player's own setting it
    // covers waits here, and is what the settings file keeps, until the player changes that
    // setting (core/SettingsInForce.h).
    std::optional<bool> chosenSoundOn, chosenFullscreen;
    std::atomic<double> logicTickMs{kLogicTickMs};  // shorter at the faster speeds
    int sceneState = SceneStartup;        // the scene in charge, or the one being gone to
    int chapter = 0;                      // current chapter, from 0
    int level = 0;                        // current level within the chapter, from 0
    std::atomic<bool> isPaused{false};    // the logic thread does not step; play input ignored
    bool isBackgroundPause = false;       // paused only because the app went to the background
    long fixedRandomSeed = -1;            // the seed of every random draw; below 0: the clock's
    std::unique_ptr<SaveGame> save;       // null once the game has ended
    // Whether the progress and the settings reach storage: the notices of the summary and the
    // shop, fed by every write of either host.
    SaveStatus saveStatus;
    // The scenes are made by the layer that knows them all (the menus); the layers below reach
    // them through this, set by the application (and by the headless stages).
    SceneMaker sceneMaker = nullptr;
};

// The one game state of the process.
GameState& Game();

// The one save object: the player's progress in every chapter, coins, props and cannons.
SaveGame& Save();

}  // namespace core
