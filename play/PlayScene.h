#pragma once

#include <array>
#include <list>
#include <vector>

#include "engine/scene/Layer.h"
#include "core/GameState.h"
#include "core/Button.h"
#include "play/SteeringWheel.h"
#include "play/StarWidget.h"
#include "core/Sound.h"
#include "core/PlayLayout.h"
#include "levels/LevelRecord.h"

#include <box2d/box2d.h>

namespace engine {
class Animate;
class LabelAtlas;
class Node;
class ParticleSystem;
class Ref;
class Scene;
class Sprite;
class SpriteBatch;
struct Touch;
}  // namespace engine
class ScoreText;
class ShotSprite;
class ShotTrail;
struct WorldMessage;
class PanelVeil;
class AimLine;

// The play scene: one level in play. It builds the level, runs the logic thread from the end of its
// entry fade, turns the thread's messages into pictures, sounds and score once per frame, and takes
// the player's aiming, the prop shot, the pause menu and the summaries.
//
// Once per frame (and whenever a level stops or a shot is fired) the scene drains the world's
// messages and turns each into sprite moves, effects, sounds and score (PlayMessages.cpp).
class PlayScene : public engine::Layer {
public:
    static engine::Scene* scene();
    static PlayScene* create();

    ~PlayScene() override;

    void update(float dt) override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    void onTouchesBegan(const std::vector<engine::Touch>& touches) override;
    void onTouchesMoved(const std::vector<engine::Touch>& touches) override;
    void onTouchesEnded(const std::vector<engine::Touch>& touches) override;
    bool init();
    void onBackKey() override;
    // Desktop keys: Space or P pause and continue, R restarts, Enter or N go on from a summary,
    // the arrows turn the aim and Space or Enter fire it.
    void onKeyPressed(const engine::KeyPress& press) override;

    // Resets the layer for a restart or another level.
    void ResetForLevel();
    // Builds the level at (core::Game().chapter, core::Game().level); nothing for an address
    // outside the catalogue.
    void BuildCurrentLevel();
    // The world, trail, message queue and objects of one level record (the catalogue's or any other).
    void BuildLevel(const LevelData& level);
    // Stops the logic thread, handles and frees its last messages and frees the world.
    void StopLevel();
    // Stop the thread, handle and free its messages, free the world, build the level again, restart.
    void RestartInPlace();

    // Handles every message the world has handed over (main thread).
    void HandleMessages();
    // Fires a shot from `from` (design units) towards `direction`, replacing a shot in flight, with
    // the launch's effects and sounds; null once the outcome is decided or without a level.
    ShotSprite* FireShot(const engine::Vec2& from, b2Vec2 direction, bool isSteered);

    // The world's speed, 1 to layout::kMaxSpeed: the logic ticks that many times as often.
    void SetSpeed(int newSpeed);
    int Speed() const { return speed; }

    // Buttons.
    void OnSpeedX1(engine::Ref* sender);
    void OnSpeedX2(engine::Ref* sender);
    void OnSpeedX3(engine::Ref* sender);
    void OnRestartOrPause(engine::Ref* sender);
    void OnPropShot(engine::Ref* sender);
    void OnContinue(engine::Ref* sender);
    void OnMainMenu(engine::Ref* sender);
    void OnChooseLevel(engine::Ref* sender);
    void OnShop(engine::Ref* sender);
    void OnRetry(engine::Ref* sender);
    void OnNextLevel(engine::Ref* sender);

    // Effects (called by the message handler and the shot factory).
    void StartAmbientAndTrails();
    // The shot's smoke and glow trail, reset and stopped (the shot is gone).
    void StopShotTrail();
    void StartHitBurst(const engine::Vec2& point, int kind);
    void StartMuzzleBurst();
    // A shot leaves the cannon at `from`: the muzzle burst, the trail effects restarted there, the
    // fire sound and the flight music.
    void StartLaunchEffects(const engine::Vec2& from);
    engine::ParticleSystem* NewCelebration();
    void AddHitMark(const engine::Vec2& point, int kind, float angle);
    void ClearHitMarks();
    void ShowScoreText(const engine::Vec2& point, int value);
    void ReleaseFinishedScoreTexts();
    void ClearScoreTexts();
    void FadeFlightSound(float dt);

    // Summary.
    void CountDownToSummary(float dt);
    void ShowSummary();

    // Camera follow of the shot.
    signed char FollowShotWithCamera(engine::Node* background, engine::Node* field);
    bool CameraAllowsFiring(engine::Node* background, engine::Node* field);

    // --- state, in the order the scene keeps it ---
    bool isAiming = false;
    bool isReady = false;
    Button speedButtons[3];
    int speed = 1;
    int score = 0;
    int starLevel = 0;
    PanelVeil* panel = nullptr;
    float summaryDelay = layout::kSummaryDelaySeconds;
    bool isLevelOver = false;
    Button btnMainMenu, btnContinue, btnChooseLevel, btnShop, btnNextLevel;
    unsigned fanfareSoundId = 0;
    Button btnRetry;
    bool isLevelWon = false;
    engine::Sprite* backgroundSprite = nullptr;
    engine::Sprite* lightSprite = nullptr;
    engine::SpriteBatch* objectBatch = nullptr;
    engine::Node* backgroundRoot = nullptr;
    engine::Node* playField = nullptr;
    AimLine* aimLine = nullptr;
    engine::Sprite* cannon = nullptr;
    engine::Animate* cannonFireAnim = nullptr;
    float fireDelay = layout::kFireDelaySeconds;
    engine::ParticleSystem* smokeEmitter = nullptr;
    engine::ParticleSystem* glowEmitter = nullptr;
    engine::SpriteBatch* uiBatch = nullptr;
    engine::Sprite* coinIcon = nullptr;
    engine::LabelAtlas* coinLabel = nullptr;
    engine::Sprite* scoreCaption = nullptr;
    engine::LabelAtlas* scoreLabel = nullptr;
    StarWidget star;
    Button hudButtons[3];  // restart, pause, prop
    engine::Sprite* propCountDigit = nullptr;
    SteeringWheel steeringWheel;
    signed char cameraState = 0;
    float cameraPanX = layout::kCameraPanX, cameraPanY = layout::kCameraPanY;
    float fieldZoomX = layout::kFieldZoom, fieldZoomY = layout::kFieldZoom;
    float backZoomX = layout::kBackgroundZoom, backZoomY = layout::kBackgroundZoom;
    float cameraTime = layout::kCameraSeconds;
    engine::Sprite* hintNode = nullptr;
    std::list<engine::Sprite*> hitMarks;
    std::list<ScoreText*> scoreTexts;
    // Aiming by keys: the arrows turned the cannon to this angle (degrees, counter-clockwise
    // from straight ahead) and a press of Space or Enter fires along it.
    bool isKeyAiming = false;
    double keyAimDegrees = 0;
    bool isFlightSoundFading = false;
    float flightVolume = sound::kFlightVolume;
    engine::ParticleSystem* ambientEmitter = nullptr;
    ShotTrail* trail = nullptr;  // the shot's dashed trail, from the level's build to its stop

private:
    PlayScene() = default;

    // The panel's common frame: background, title, the stars of the score and the level label.
    struct PanelFrame {
        engine::SpriteBatch* batch;
        engine::Sprite* title;
    };

    bool AcceptsInput() const;   // ready, and the play scene is the scene in charge
    bool AcceptsAiming() const;  // ...and neither a panel nor the pause is in the way
    void TurnCannonToward(const engine::Vec2& p);
    void DrawAimLineTo(const engine::Vec2& p);
    void FireAimedShot(const engine::Vec2& p);
    // Fires the aimed shot along `direction` from the muzzle.
    void FireAimedShotAlong(const engine::Vec2& direction);
    void TurnKeyAim(double degrees);
    void FireKeyAim();
    bool IsPauseMenuOpen() const;
    bool IsSummaryOpen() const;
    // The pause button: from a summary to the level select, else the pause menu opens.
    void PauseOrLeaveSummary();
    // After every firing: the marks of the last shot go, the cannon plays its firing strip and
    // the aim line hides.
    void AfterFiring();
    void SlideCannonIn();
    void HidePanel();
    void RemoveHint();
    void OpenPauseMenu();
    PanelFrame BuildPanelFrame(const engine::Rect& titleRect, int titleZ);
    void ShowSuccessSummary();
    void ShowFailureSummary();
    void CameraFollowToward(engine::Node* background, engine::Node* field, signed char state);
    void CameraReturnToNormal(engine::Node* background, engine::Node* field);
    // The destination's code first, then no more input here, then the fade into its scene.
    void LeaveFor(int sceneState, float fadeSeconds);
    void ReleaseSceneNodes();
    // What one message of the world does to the scene.
    void HandleMessage(const WorldMessage& m);
    void OnShotOrBodyMoved(const WorldMessage& m);
    void OnBodyRemoved(const WorldMessage& m);
    // The one way points reach the score: the floating text, the score and its label, the stars
    // and the sounds of every threshold reached.
    void AddPoints(const engine::Vec2& at, int points);
    // The pause menu's four buttons, and those with the summaries' two.
    std::array<Button*, 4> PauseButtons() { return {&btnShop, &btnMainMenu, &btnContinue, &btnChooseLevel}; }
    std::array<Button*, 6> PanelButtons() {
        return {&btnShop, &btnMainMenu, &btnContinue, &btnChooseLevel, &btnNextLevel, &btnRetry};
    }
};
