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

// The scene in charge (GameState::sceneState). The values leave the process: the Android host
// reads them through its native sceneState() and the state dump prints them.
enum class SceneCode : int {
    Startup = 0,
    MainMenu = 1,
    ChapterSelect = 2,
    ChapterSelectPageTwo = 3,
    Shop = 4,
    LevelSelect = 5,
    Story = 6,
    Play = 7,
    Help = 8,
    Records = 9,
    Settings = 10,
    Licences = 11,
    Editor = 12,
};

// The game's levels: 4 chapters of 20, addressed from 0.
inline constexpr int kChapterCount = 4;
inline constexpr int kLevelsPerChapter = 20;

// The volume steps of the settings: 0 is silent, kVolumeSteps full.
inline constexpr int kVolumeSteps = kSettingsVolumeSteps;

struct SceneRequest;
// Makes the scene a request names (core/SceneFlow.h); null for one that names no scene.
using SceneMaker = engine::Scene* (*)(const SceneRequest& request);

// The process-wide state every scene shares: which scene is in charge, the chapter the menus show,
// the display, the sound switch, the pause and the one save object. Written on the main thread; the
// logic thread reads only the pause flag and the tick length, which are atomics for that reason.
struct GameState {
    GameState();
    ~GameState();
    GameState(const GameState&) = delete;
    GameState& operator=(const GameState&) = delete;

    // Back to the values of a fresh process: no scene has entered, chapter 0, sound on, no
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
    SceneCode sceneState = SceneCode::Startup;  // the scene in charge, or the one being gone to
    // The chapter the chapter selects and the level select show, from 0. The level in play is the
    // play scene's own (PlayScene::Played); nothing reads it from here.
    int chapter = 0;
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
