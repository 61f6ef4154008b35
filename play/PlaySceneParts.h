#pragma once

#include <list>
#include <memory>
#include <optional>
#include <vector>

#include "core/Button.h"
#include "core/Held.h"
#include "core/PlayLayout.h"
#include "core/Sound.h"
#include "core/draw/AimLine.h"
#include "core/draw/PanelVeil.h"
#include "core/draw/ShotTrail.h"
#include "engine/action/Animation.h"
#include "engine/scene/LabelAtlas.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteBatch.h"
#include "play/CameraFollow.h"
#include "play/FollowMarks.h"
#include "play/LevelStandstill.h"
#include "play/ScoreText.h"
#include "play/StarWidget.h"
#include "play/SteeringWheel.h"

// The play scene's state, one part per concern and per source file. The scene owns every part;
// anyone else (tests, the level checker, the benchmarks, the state dump) reads them through the
// scene's const accessors and changes them only through its commands. Every node a part keeps is
// held by a core::Held, so assigning the part `{}` gives them all up.
namespace play {

// The stage the level is played on (PlayScene.cpp, PlaySceneLevel.cpp).
struct Field {
    core::Held<engine::Sprite> background;
    core::Held<engine::Sprite> light;
    // Background, light and ambient rings; the camera zooms it.
    core::Held<engine::Node> backgroundRoot;
    // The level's bodies and hit marks.
    core::Held<engine::SpriteBatch> objects;
    // The shot's dashed trail, from the level's build to its stop.
    core::Held<ShotTrail> trail;
    // The attempt before, dimmed: the trail a firing or a restart takes off the live one, kept
    // until the next attempt has flown and gives up its own. Gone when another level is built.
    core::Held<ShotTrail> lastTrail;
    int lastTrailLevel = -1;  // PlayScene::CurrentLevelKey of the level it was flown in
    // The level's hint, until the next build or the exit.
    core::Held<engine::Sprite> hint;
    // The guard marks of the friendly ships and the teleporter twins' rings (PlaySceneGuides.cpp).
    FollowMarks marks;
    // The line that tells a level's rule as it opens, and the level it was last shown for.
    core::Held<engine::LabelAtlas> openingLine;
    int openingLineLevel = -1;
    // Everything that moves with the camera: bodies, cannon, aim line, trails, bursts, texts.
    core::Held<engine::Node> playField;
    // The head-up display's pictures, in one batch.
    core::Held<engine::SpriteBatch> ui;
};

// The cannon and the player's aim (PlaySceneAiming.cpp).
struct Aim {
    core::Held<engine::Sprite> cannon;
    core::Held<engine::Animate> cannonFiring;  // null when the cannon's picture is missing
    core::Held<AimLine> aimLine;
    SteeringWheel steeringWheel;
    bool isAiming = false;
    // Aiming by keys (PlaySceneKeys.cpp): the arrows turned the cannon to this angle (degrees,
    // counter-clockwise from straight ahead) and a press of Space or Enter fires along it. Each
    // press starts from the angle the cannon shows; any firing or restart ends the key aim.
    bool isKeyAiming = false;
    double keyAimDegrees = 0;
    // The cannon's angle while the player aims, to a tenth of a degree, beside the cannon.
    core::Held<engine::LabelAtlas> angleReadout;
    // The angle of the level's last aimed shot (degrees as keyAimDegrees) and the level it was
    // fired in: after a restart its faint ray shows it until the next firing, and the first
    // arrow press turns on from there.
    core::Held<AimLine> lastFiredMarker;
    std::optional<double> lastFiredDegrees;
    int lastFiredLevel = -1;
    bool keysStartFromMarker = false;
    // Seconds until the first aimed shot of a level may leave; below zero once it may.
    float fireDelay = layout::kFireDelaySeconds;
};

// Score, stars, coins, the speed and the HUD's buttons (PlayMessages.cpp scores,
// PlaySceneNavigation.cpp and PlaySceneSpeed.cpp answer the buttons).
struct Hud {
    int score = 0;
    int stars = 0;  // the stars the score has earned, 0 to 3
    StarWidget starWidget;
    core::Held<engine::Sprite> coinIcon;
    core::Held<engine::LabelAtlas> coinLabel;
    core::Held<engine::Sprite> scoreCaption;
    core::Held<engine::LabelAtlas> scoreLabel;
    core::Held<engine::Sprite> propCount;  // the digit on the prop button
    core::Held<engine::LabelAtlas> levelNumber;  // "1-5"
    Button restart, pause, prop;
    Button speeds[layout::kMaxSpeed];  // ×1, ×2, ×3: the one of the speed in force is shown
    int speed = 1;                     // the world's speed, 1 to layout::kMaxSpeed
};

// Particle effects, hit marks, floating score texts and the flight sound (PlaySceneEffects.cpp).
struct Effects {
    core::Held<engine::ParticleSystem> smoke;  // the shot's trail effects
    core::Held<engine::ParticleSystem> glow;
    core::Held<engine::ParticleSystem> ambient;
    std::vector<core::Held<engine::Sprite>> hitMarks;  // of the last shot, gone at the next firing
    std::list<std::unique_ptr<ScoreText>> scoreTexts;
    bool isFlightSoundFading = false;
    float flightVolume = sound::kFlightVolume;
};

// The camera that follows the shot (PlaySceneCamera.cpp): one of play::kCamera….
struct Camera {
    signed char state = kCameraNormal;
};

// The pause menu and the summaries (PlaySceneSummary.cpp, PlaySceneNavigation.cpp).
struct Panels {
    core::Held<PanelVeil> veil;
    Button shop, mainMenu, resume, chooseLevel, nextLevel, retry;
    float summaryDelay = layout::kSummaryDelaySeconds;
    bool isLevelOver = false;  // decided, the summary not yet shown
    bool isLevelWon = false;
    unsigned fanfareSoundId = 0;
    LevelStandstill standstill;  // the level behind the panel, held while the panel is up
};

}  // namespace play
