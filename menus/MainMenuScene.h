#pragma once

#include "engine/base/Held.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteBatch.h"
#include "core/Button.h"
#include "menus/MenuLayer.h"

namespace engine {
class Ref;
class Scene;
class Sprite;
class SpriteBatch;
}  // namespace engine

// The main menu and the first scene of the game (scene code 1); the game's start-up state
// (code 0) ends on its first ready frame. The start button leads to the chapter select,
// the sound button switches all sound on and off, "?" opens the help, the trophy the records and
// "..." the settings; the back key ends the game.
class MainMenuScene : public MenuLayer {
public:
    static engine::Scene* scene();
    static MainMenuScene* create();
    MainMenuScene() : MenuLayer(core::SceneCode::MainMenu) {}
    ~MainMenuScene() override;  // the kept nodes go with it

    bool init();
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    void update(float dt) override;
    void onBackKey() override;

    void OnHelp(engine::Ref* sender);
    void OnRecords(engine::Ref* sender);
    void OnStart(engine::Ref* sender);
    // The level editor.
    void OnEditor(engine::Ref* sender);
    // Switches the sound (the mark on the button, the settings scene's switch and the next start).
    void OnSound(engine::Ref* sender);
    // The "..." button opens the settings.
    void OnSettings(engine::Ref* sender);

    const engine::Sprite* SoundOffMark() const { return soundOffMark; }

private:
    // Ends the process's frame loop, and with it the game.
    static void Quit();

    Button helpButton;
    Button recordsButton;
    Button startButton;
    Button soundButton;
    engine::Sprite* soundOffMark = nullptr;
    Button settingsButton;
    Button editorButton;
    // The nodes this scene keeps beyond their parents, given up together when it leaves.
    struct Kept {
        engine::Held<engine::Sprite> menuPicture;
        engine::Held<engine::SpriteBatch> menuBatch;
    } kept;
};
