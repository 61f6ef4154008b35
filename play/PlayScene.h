#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Layer.h"
#include "core/GameState.h"
#include "levels/LevelRecord.h"
#include "play/Aim.h"
#include "play/Camera.h"
#include "play/Effects.h"
#include "play/Hud.h"
#include "play/Summary.h"
#include "play/Field.h"
#include "play/PlayedLevel.h"
#include "progress/save/LevelWin.h"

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
// Whether the level is lost when its last friendly ship is hit: it says so as it opens.
bool LosesWithLastShip(const LevelData& level);
inline constexpr const char* kGuardShipsLine = "Guard the friendly ships: the level is lost when the last one is hit";
// The level's number as the HUD shows it: "1-5" for chapter 0, level 4.
std::string LevelNumberText(core::LevelAddress at);
}  // namespace play

class PlayScene : public engine::Layer {
public:
    // The scene that plays `level`.
    static engine::Scene* scene(play::PlayedLevel level);
    static PlayScene* create(play::PlayedLevel level);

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
    // Plays `level` from now on (a restart plays it again) and builds its world, trail, message
    // queue, objects and guides. The stage must be clear: entering the scene builds its level, and
    // ClearLevel clears it.
    void BuildLevel(play::PlayedLevel level);
    // Stops the logic thread, handles and frees its last messages and frees the world.
    void StopLevel();
    // Stops the level and puts every part back at a level's start (each part's Reset): the stage
    // is clear for the next build. The speed and what the field keeps across restarts stay.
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
    int Speed() const { return speed; }

    // Buttons (the sender is not looked at: a test or a key may pass null).
    // The speed button on show steps to the next speed: ×1 → ×2 → ×3 → ×1.
    void OnNextSpeed(engine::Ref* sender);
    void OnRestart(engine::Ref* sender);
    // From a summary to the level select, else the pause menu opens.
    void OnPause(engine::Ref* sender);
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
    // The level in play and where it came from.
    const play::PlayedLevel& Played() const { return played; }
    // Past the entry fade, and not yet leaving.
    bool IsReady() const { return isReady; }
    // The pause menu or a summary is up.
    bool IsPanelShown() const;
    bool IsPauseMenuOpen() const;
    int Score() const { return hud.Score(); }
    int Stars() const { return hud.Stars(); }
    play::FieldView Field() const { return play::ViewOf(field); }
    const play::Aim& Aim() const { return aim; }
    const play::Hud& Hud() const { return hud; }
    const play::Effects& Effects() const { return effects; }
    const play::Camera& Camera() const { return camera; }
    const play::Summary& Summary() const { return summary; }

private:
    explicit PlayScene(play::PlayedLevel level) : played(std::move(level)) {}

    // The level in play as one number: its address's key, or kElsewhereKey for a level from
    // outside the catalogue. What the scene remembers of a level (the last attempt's trail, the
    // angle last fired, the opening line) holds while this number stays.
    static constexpr int kElsewhereKey = -2;
    int LevelKey() const;
    // Builds `played` on a clear stage.
    void BuildPlayedLevel();
    // The live trail's dashes become the last attempt's, in place of the attempt before.
    void KeepTrailAsLastAttempt();
    // The level's number, its rule's line and marks, its hint for the device, the twins' rings
    // (PlaySceneGuides.cpp).
    void BuildLevelGuides(const LevelData& level);
    void ShowOpeningLine();
    // Back to a level's start: each part reset, the pause lifted, the level's tune.
    void ResetForLevel();
    // Gives up every node the scene keeps (exit and destruction).
    void ReleaseSceneNodes();

    // What the message handler asks of the effects (play/Effects.h).
    void StopShotTrail() { effects.StopShotTrail(); }
    void StartHitBurst(const engine::Vec2& point, play::EffectKind kind) { effects.StartHitBurst(point, kind); }
    void AddHitMark(const engine::Vec2& point, play::EffectKind kind, float angle) { effects.AddHitMark(point, kind, angle); }

    // The summary of the level the world decided (PlaySceneSummary.cpp).
    void ShowSummary();

    // The camera follows the shot in flight: the state it leaves.
    play::CameraState FollowShotWithCamera();

    bool AcceptsInput() const;   // ready, and the play scene is the scene in charge
    bool AcceptsAiming() const;  // ...and neither a panel nor the pause is in the way
    // ...and neither the steering wheel nor the first second's delay: an aim may begin and fire.
    // The touches and the keys share this rule.
    bool MayAim() const;
    // ...and the view is not following a shot: the cannon may turn and the aim line show.
    bool MayTurnCannon() const;
    // The aimed shot just fired leaves its angle for the marker of the next restart.
    void RememberFiredAngle();
    // After a restart: the faint ray of the angle last fired in this level, if one was.
    void ShowLastFiredMarker();
    void FireAimedShot(const engine::Vec2& p);
    // Fires the aimed shot along `direction` from the muzzle.
    void FireAimedShotAlong(const engine::Vec2& direction);
    void TurnKeyAim(double degrees);
    void FireKeyAim();
    // The pause button: from a summary to the level select, else the pause menu opens.
    void PauseOrLeaveSummary();
    // After every firing: the marks of the last shot go, the cannon plays its firing strip and
    // the aim line hides.
    void AfterFiring();
    void OpenPauseMenu();
    void ShowSuccessSummary();
    // The summary's one step into the save: a won level of the catalogue records its score, stars
    // and `coins` under its address and the save is written. A level from elsewhere records
    // nothing: none.
    std::optional<LevelWinResult> RecordWin(int coins);
    void ShowFailureSummary();
    // No more input here, then the destination through the scene directory (core::GoTo), with
    // the level in play as the level it is about.
    void LeaveFor(core::SceneCode destination, float fadeSeconds);
    // What one message of the world does to the scene.
    void HandleMessage(const WorldMessage& m);
    void OnShotOrBodyMoved(const WorldMessage& m);
    void OnBodyRemoved(const WorldMessage& m);
    // The one way points reach the score: the floating text, the score and its label, the stars
    // and the sounds of every threshold reached.
    void AddPoints(const engine::Vec2& at, int points);

    // The level in play and the state, one part per concern, each in a file pair of its own.
    play::PlayedLevel played;
    bool isReady = false;
    int speed = 1;  // the world's speed, 1 to layout::kMaxSpeed
    play::Field field;
    play::Aim aim;
    play::Hud hud;
    play::Effects effects;
    play::Camera camera;
    play::Summary summary;
};
