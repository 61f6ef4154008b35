#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/scene/Layer.h"
#include "levels/LevelRecord.h"
#include "play/PlaySceneParts.h"

#include <box2d/box2d.h>

namespace engine {
class Node;
class ParticleSystem;
class Ref;
class Scene;
struct Touch;
}  // namespace engine
class ShotSprite;
struct WorldMessage;

// The play scene: one level in play. It builds the level, runs the logic thread from the end of its
// entry fade, turns the thread's messages into pictures, sounds and score once per frame, and takes
// the player's aiming, the prop shot, the pause menu and the summaries.
//
// Once per frame (and whenever a level stops or a shot is fired) the scene drains the world's
// messages and turns each into sprite moves, effects, sounds and score (PlayMessages.cpp).
namespace play {
// An aim angle as the readout prints it: "12.3°", to a tenth of a degree.
std::string AimAngleText(double degrees);
// Whether the level is lost when its last friendly ship is hit: it says so as it opens.
bool LosesWithLastShip(const LevelData& level);
inline constexpr const char* kGuardShipsLine = "Guard the friendly ships: the level is lost when the last one is hit";
// The level's number as the HUD shows it: "1-5" for chapter 0, level 4.
std::string LevelNumberText(int chapter, int level);
// The unit vector `degrees` counter-clockwise from straight ahead.
engine::Vec2 AimDirection(double degrees);
}  // namespace play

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

    // --- the level: commands ---
    // Builds the level at (core::Game().chapter, core::Game().level); nothing for an address
    // outside the catalogue.
    void BuildCurrentLevel();
    // The world, trail, message queue and objects of one level record (the catalogue's or any other).
    void BuildLevel(const LevelData& level);
    // Stops the logic thread, handles and frees its last messages and frees the world.
    void StopLevel();
    // Stops the level and clears the stage for the next build: marks, texts and trail effects go,
    // and the score, HUD, panels, cannon and sound are back at a level's start.
    void ClearLevel();
    // Clears the level, builds it again and restarts the logic thread.
    void RestartInPlace();

    // Handles every message the world has handed over (main thread).
    void HandleMessages();
    // Fires a shot from `from` (design units) towards `direction`, replacing a shot in flight, with
    // the launch's effects and sounds; null once the outcome is decided or without a level.
    ShotSprite* FireShot(const engine::Vec2& from, b2Vec2 direction, bool isSteered);
    // The outcome the world decided: the summary of a won or lost level follows after its delay.
    void DecideLevel(bool won);
    // Puts the score at `score`, with its label and the stars it earns, and no text or sound: a
    // starting point for a test or a tool. Points scored in play go through AddPoints.
    void SetScore(int score);

    // The world's speed, 1 to layout::kMaxSpeed: the logic ticks that many times as often.
    void SetSpeed(int newSpeed);
    int Speed() const { return hud.speed; }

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
    // The player is away (a hidden browser tab): a level in play waits for them behind its pause
    // menu, opened without a sound. Over a panel, or before the level is ready, nothing changes.
    void PauseWhileAway();

    // --- queries: the scene's parts, read only ---
    // Past the entry fade, and not yet leaving.
    bool IsReady() const { return isReady; }
    // The pause menu or a summary is up.
    bool IsPanelShown() const;
    bool IsPauseMenuOpen() const;
    int Score() const { return hud.score; }
    int Stars() const { return hud.stars; }
    const play::Field& Field() const { return field; }
    const play::Aim& Aim() const { return aim; }
    const play::Hud& Hud() const { return hud; }
    const play::Effects& Effects() const { return effects; }
    const play::Camera& Camera() const { return camera; }
    const play::Panels& Panels() const { return panels; }

private:
    PlayScene() = default;

    // The level in play as one number, chapter by chapter.
    static int CurrentLevelKey();
    // The live trail's dashes become the last attempt's, in place of the attempt before.
    void KeepTrailAsLastAttempt();
    // The level's number, its rule's line and marks, its hint for the device, the twins' rings
    // (PlaySceneGuides.cpp).
    void BuildLevelNumber();
    void BuildLevelGuides(const LevelData& level);
    void ShowOpeningLine();
    // Back to a level's start: score, HUD, panels, cannon, aim and sound.
    void ResetForLevel();
    // Gives up every node the scene keeps (exit and destruction).
    void ReleaseSceneNodes();

    // Effects (PlaySceneEffects.cpp).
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

    // Camera follow of the shot: the new camera state.
    signed char FollowShotWithCamera();
    bool CameraAllowsFiring();

    // The panel's common frame: background, title, the stars of the score and the level label.
    struct PanelFrame {
        engine::SpriteBatch* batch;
        engine::Sprite* title;
    };

    bool AcceptsInput() const;   // ready, and the play scene is the scene in charge
    bool AcceptsAiming() const;  // ...and neither a panel nor the pause is in the way
    // ...and neither the steering wheel nor the first second's delay: an aim may begin and fire.
    // The touches and the keys share this rule.
    bool MayAim() const;
    // ...and the view is not following a shot: the cannon may turn and the aim line show.
    bool MayTurnCannon() const;
    void TurnCannonToward(const engine::Vec2& p);
    // The cannon's angle as the player reads it: degrees counter-clockwise from straight ahead.
    double ShownCannonDegrees() const;
    // The aim line and the angle readout (PlaySceneAimGuides.cpp).
    void BuildAimGuides();
    void DrawAimLineTo(const engine::Vec2& p);
    void HideAimLine();
    // The aimed shot just fired leaves its angle for the marker of the next restart.
    void RememberFiredAngle();
    // After a restart: the faint ray of the angle last fired in this level, if one was.
    void ShowLastFiredMarker();
    void HideLastFiredMarker();
    void FireAimedShot(const engine::Vec2& p);
    // Fires the aimed shot along `direction` from the muzzle.
    void FireAimedShotAlong(const engine::Vec2& direction);
    void TurnKeyAim(double degrees);
    void FireKeyAim();
    bool IsSummaryOpen() const;
    // The pause button: from a summary to the level select, else the pause menu opens.
    void PauseOrLeaveSummary();
    // After every firing: the marks of the last shot go, the cannon plays its firing strip and
    // the aim line hides.
    void AfterFiring();
    void SlideCannonIn();
    // The veil up with the level held still under it, and down with the level moving again.
    void ShowPanel();
    void HidePanel();
    void OpenPauseMenu();
    PanelFrame BuildPanelFrame(const engine::Rect& titleRect, int titleZ);
    void ShowSuccessSummary();
    void ShowFailureSummary();
    void CameraFollowToward(signed char state);
    void CameraReturnToNormal();
    // The destination's code first, then no more input here, then the fade into its scene.
    void LeaveFor(int sceneState, float fadeSeconds);
    // What one message of the world does to the scene.
    void HandleMessage(const WorldMessage& m);
    void OnShotOrBodyMoved(const WorldMessage& m);
    void OnBodyRemoved(const WorldMessage& m);
    // The one way points reach the score: the floating text, the score and its label, the stars
    // and the sounds of every threshold reached.
    void AddPoints(const engine::Vec2& at, int points);
    // The score's label and the star widget show hud.score.
    void ShowScore();
    // The pause menu's four buttons, and those with the summaries' two.
    std::array<Button*, 4> PauseButtons() {
        return {&panels.shop, &panels.mainMenu, &panels.resume, &panels.chooseLevel};
    }
    std::array<Button*, 6> PanelButtons() {
        return {&panels.shop, &panels.mainMenu, &panels.resume, &panels.chooseLevel, &panels.nextLevel, &panels.retry};
    }

    // The state, one part per concern (play/PlaySceneParts.h).
    bool isReady = false;
    play::Field field;
    play::Aim aim;
    play::Hud hud;
    play::Effects effects;
    play::Camera camera;
    play::Panels panels;
};
