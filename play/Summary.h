#pragma once

#include <optional>
#include <string>

#include "core/Button.h"
#include "engine/base/Held.h"
#include "core/LevelAddress.h"
#include "core/PlayLayout.h"
#include "core/draw/PanelVeil.h"
#include "play/LevelStandstill.h"
#include "engine/base/Geometry.h"

namespace art {
struct DigitAtlas;
}  // namespace art
namespace engine {
class Layer;
class Node;
class Sprite;
class SpriteBatch;
class Texture;
}  // namespace engine

namespace play {

// The level's number as the panels show it: "1/5" for chapter 0, level 4.
std::string SummaryLevelText(core::LevelAddress at);

// The panel buttons: the pause menu's four, and the summaries' two.
enum class PanelButton { Shop, MainMenu, Resume, ChooseLevel, NextLevel, Retry };

// The panel over a level: the veil, with the pause menu or the summary of a won or lost level on
// it, its buttons, the delay between the world's outcome and the summary, and the fanfare. It
// shows; the play scene decides what a summary says (its buttons call the scene's handlers).
class Summary {
public:
    struct Handlers {
        core::ButtonHandler shop, mainMenu, resume, chooseLevel, nextLevel, retry;
    };

    // The veil (hidden) and the six buttons (hidden) in `layer`, cut from `ui`.
    void Build(engine::Layer* layer, engine::Texture* ui, const Handlers& handlers);

    // The world decided the level: its summary follows after the delay.
    void Decide(bool won);
    // One frame of the delay, `dt` seconds: true when the summary is to show now (the veil is
    // up). A panel already up (the pause menu) takes the outcome's place.
    bool CountDown(float dt);

    // The panel's common frame in a batch of its own on the veil: background, title, `stars`
    // stars and, for a level with one, its number. The batch and the title, for the panel's own
    // pieces.
    struct Frame {
        engine::SpriteBatch* batch;
        engine::Sprite* title;
    };
    Frame BuildFrame(const engine::Rect& titleRect, int titleZ, int stars, std::optional<core::LevelAddress> level);
    // A piece of the panel's atlas in the frame's batch, and a label of digits on the veil.
    static engine::Sprite* AddPiece(engine::SpriteBatch* batch, const engine::Rect& rect, engine::Vec2 at, int z);
    void AddDigits(const std::string& text, const art::DigitAtlas& digits, engine::Vec2 at, int z);
    engine::Node* Veil() { return veil; }

    // The pause menu: the veil up with the pause title and its four buttons.
    void OpenPauseMenu(int stars, std::optional<core::LevelAddress> level);
    void ClosePauseMenu();
    void ShowButton(PanelButton button);
    // The next level button pops after `delaySeconds`.
    void PopNextLevelButton(float delaySeconds);
    void KeepFanfare(unsigned soundId) { fanfareSoundId = soundId; }
    void StopFanfare();

    // Back to a level's start: no panel, no button, no outcome, the delay from the start and the
    // fanfare stopped.
    void Reset();

    // Read only.
    bool IsShown() const { return veil && veil->isVisible(); }
    bool IsShown(PanelButton button) const;
    // A summary is up (its next level or retry button shows).
    bool IsSummaryOpen() const { return IsShown(PanelButton::NextLevel) || IsShown(PanelButton::Retry); }
    const PanelVeil* VeilView() const { return veil; }
    bool IsLevelOver() const { return isLevelOver; }
    bool IsLevelWon() const { return isLevelWon; }
    float SummaryDelay() const { return summaryDelay; }
    unsigned FanfareSoundId() const { return fanfareSoundId; }

private:
    Button& ButtonFor(PanelButton button);
    const Button& ButtonFor(PanelButton button) const;
    // The veil up with the level held still under it (Hide lets it move again).
    void ShowVeil();
    void Hide();

    engine::Texture* ui = nullptr;  // the HUD atlas the panels are cut from
    engine::Held<PanelVeil> veil;
    Button shop, mainMenu, resume, chooseLevel, nextLevel, retry;
    float summaryDelay = layout::kSummaryDelaySeconds;
    bool isLevelOver = false;  // decided, the summary not yet shown
    bool isLevelWon = false;
    unsigned fanfareSoundId = 0;
    engine::Node* root = nullptr;  // the play scene's layer the panel stands on (it owns this)
    LevelStandstill standstill;    // the level behind the panel, held while the panel is up
};

}  // namespace play
