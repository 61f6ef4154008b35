#pragma once

#include <array>

#include "core/Button.h"
#include "core/GameState.h"
#include "engine/base/Held.h"
#include "engine/scene/Sprite.h"
#include "menus/MenuLayer.h"

namespace engine {
class Node;
class Ref;
class Scene;
class Sprite;
class Texture;
}  // namespace engine

// The settings (scene code 10), opened by the main menu's "..." button: the sound-effects and
// music volumes, the sound switch (the main menu's own), fullscreen where the host has a window,
// and the way to the licences. Every change takes effect at once and is written to the settings
// file, so the next start begins with it. The switches show this run's state, a launch's --mute
// or --fullscreen included, and the fullscreen switch follows the window (F11 too).
class SettingsScene : public MenuLayer {
public:
    static engine::Scene* scene();
    static SettingsScene* create();
    SettingsScene();

    bool init();
    void onBackKey() override;
    void onExit() override;
    ~SettingsScene() override;
    void update(float dt) override;

    void OnEffectsDown(engine::Ref* sender);
    void OnEffectsUp(engine::Ref* sender);
    void OnMusicDown(engine::Ref* sender);
    void OnMusicUp(engine::Ref* sender);
    void OnSoundSwitch(engine::Ref* sender);
    void OnFullscreenSwitch(engine::Ref* sender);
    void OnLicences(engine::Ref* sender);
    void OnBack(engine::Ref* sender);

    // What the rows show, for the tests: lit steps of each volume and the switches' pictures.
    int LitEffectsSteps() const;
    int LitMusicSteps() const;
    bool ShowsSoundOn() const;
    bool OffersFullscreen() const { return fullscreenSwitch.menu != nullptr; }
    bool ShowsFullscreenOn() const;

private:
    // A volume's new level, in force and written; the effects' click is heard at the new level.
    void ChangeLevel(int& level, int by);
    void ShowSettings();
    void ShowFullscreen();
    void Remember();

    engine::Texture* atlas = nullptr;  // "6U.png"
    Button effectsDown, effectsUp, musicDown, musicUp, soundSwitch, fullscreenSwitch, licencesButton, backButton;
    // The nodes this scene keeps beyond their parents, given up together when it leaves.
    struct Kept {
        engine::Held<engine::Sprite> backdrop, title, panel;
        engine::Held<engine::Node> rows;
        // The lit and unlit steps of each volume, in the rows.
        std::array<engine::Held<engine::Sprite>, core::kVolumeSteps> effectsSteps;
        std::array<engine::Held<engine::Sprite>, core::kVolumeSteps> musicSteps;
    } kept;
};
