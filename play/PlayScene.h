#pragma once

#include <array>
#include <list>
#include <vector>

#include "engine/scene/Layer.h"
#include "core/Button.h"
#include "play/SteeringWheel.h"
#include "play/StarWidget.h"
#include "core/Sound.h"
#include "core/PlayLayout.h"
#include "levels/LevelRecord.h"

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
class CComText;
class CVOKSummary;
class MYDrawline;

// The play scene: one level in play. It builds the level, runs the logic thread from the end of its
// entry fade, turns the thread's messages into pictures, sounds and score once per frame, and takes
// the player's aiming, the prop shot, the pause menu and the summaries.
//
// The message handler of the physics core (Cmessage::CG_SceneHandleMSG) reads and writes the
// public state below on the main thread while it drains the messages.
class CGame : public engine::Layer {
public:
    static engine::Scene* scene();
    static CGame* create();

    ~CGame() override;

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
    void initLevel();
    // Builds the level at (EX_in_Chapters_num, EX_in_Checkpoint_num); nothing for an address
    // outside the catalogue.
    void loadLevelObject();
    // The world, trail, message queue and objects of one level record (the catalogue's or any other).
    void BuildLevel(const STLevelData& level);
    // Stops the logic thread, handles and frees its last messages and frees the world.
    void StopLevel();
    // Stop the thread, handle and free its messages, free the world, build the level again, restart.
    void RestartInPlace();

    // The world's speed, 1 to play::kMaxSpeed: the logic ticks that many times as often.
    void SetSpeed(int newSpeed);
    int Speed() const { return speed; }

    // Buttons.
    void SpeedX1(engine::Ref* sender);
    void SpeedX2(engine::Ref* sender);
    void SpeedX3(engine::Ref* sender);
    void Callback_pauseAndinit(engine::Ref* sender);
    void Callback_ManipulationButton(engine::Ref* sender);
    void Callback_Continue(engine::Ref* sender);
    void Callback_MainMenu(engine::Ref* sender);
    void Callback_ChooseLevel(engine::Ref* sender);
    void Callback_Shop(engine::Ref* sender);
    void Callback_Retry(engine::Ref* sender);
    void Callback_NextLevel(engine::Ref* sender);

    // Effects (called by the message handler and the shot factory).
    void init_Emitter();
    // The shot's smoke and glow trail, reset and stopped (the shot is gone).
    void StopShotTrail();
    void NewPlayEmitterToHit(const engine::Vec2& point, int kind);
    void NewEmitter_Emission();
    engine::ParticleSystem* createEF();
    void NewShowGhost(const engine::Vec2& point, int kind, float angle);
    void FreeShowGhost();
    void NewShowComText(const engine::Vec2& point, int value);
    void IF_FreeComText();
    void FreeComText();
    void GraduallyMusic(float dt);

    // Summary.
    void ShowSummaryNode(float dt);
    void Show_SummaryNode();

    // Camera follow of the shot.
    signed char ShowBModeTime(engine::Node* background, engine::Node* field);
    bool ShowBModeTouch(engine::Node* background, engine::Node* field);

    // --- state, in the order the scene keeps it ---
    bool isAiming = false;
    bool isReady = false;
    LTButton speedButtons[3];
    int speed = 1;
    int score = 0;
    int starLevel = 0;
    CVOKSummary* summaryNode = nullptr;
    float summaryDelay = play::kSummaryDelaySeconds;
    bool isLevelOver = false;
    LTButton btnMainMenu, btnContinue, btnChooseLevel, btnShop, btnNextLevel;
    unsigned fanfareSoundId = 0;
    LTButton btnRetry;
    bool isLevelWon = false;
    engine::Sprite* backgroundSprite = nullptr;
    engine::Sprite* lightSprite = nullptr;
    engine::SpriteBatch* objectBatch = nullptr;
    engine::Node* backgroundRoot = nullptr;
    engine::Node* playField = nullptr;
    MYDrawline* aimLine = nullptr;
    engine::Sprite* cannon = nullptr;
    engine::Animate* cannonFireAnim = nullptr;
    float fireDelay = play::kFireDelaySeconds;
    engine::ParticleSystem* smokeEmitter = nullptr;
    engine::ParticleSystem* glowEmitter = nullptr;
    engine::SpriteBatch* uiBatch = nullptr;
    engine::Sprite* coinIcon = nullptr;
    engine::LabelAtlas* coinLabel = nullptr;
    engine::Sprite* scoreCaption = nullptr;
    engine::LabelAtlas* scoreLabel = nullptr;
    CVOK_Star star;
    LTButton hudButtons[3];  // restart, pause, prop
    engine::Sprite* propCountDigit = nullptr;
    CSteeringWheel steeringWheel;
    signed char cameraState = 0;
    float cameraPanX = play::kCameraPanX, cameraPanY = play::kCameraPanY;
    float fieldZoomX = play::kFieldZoom, fieldZoomY = play::kFieldZoom;
    float backZoomX = play::kBackgroundZoom, backZoomY = play::kBackgroundZoom;
    float cameraTime = play::kCameraSeconds;
    engine::Sprite* hintNode = nullptr;
    std::list<engine::Sprite*> ghostList;
    std::list<CComText*> comTextList;
    // Aiming by keys: the arrows turned the cannon to this angle (degrees, counter-clockwise
    // from straight ahead) and a press of Space or Enter fires along it.
    bool isKeyAiming = false;
    double keyAimDegrees = 0;
    bool isFlightSoundFading = false;
    float flightVolume = play::kFlightVolume;
    engine::ParticleSystem* ambientEmitter = nullptr;

private:
    CGame() = default;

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
    void LeaveFor(int sceneState, engine::Scene* next, float fadeSeconds);
    void ReleaseSceneNodes();
    // The pause menu's four buttons, and those with the summaries' two.
    std::array<LTButton*, 4> PauseButtons() { return {&btnShop, &btnMainMenu, &btnContinue, &btnChooseLevel}; }
    std::array<LTButton*, 6> PanelButtons() {
        return {&btnShop, &btnMainMenu, &btnContinue, &btnChooseLevel, &btnNextLevel, &btnRetry};
    }
};
