#pragma once

#include "core/Button.h"
#include "core/SceneFlow.h"

namespace engine {
class Ref;
class Scene;
class Sprite;
class SpriteBatch;
}  // namespace engine

// The main menu and the first scene of the game (scene code 1). While the game is starting
// (code 0) it also does the game's one-time set-up. The start button leads to the chapter select,
// the sound button switches all sound on and off, two buttons answer that they are not open yet,
// and the back key ends the game.
class HelloWorld : public CMenuLayer {
public:
    static engine::Scene* scene();
    static HelloWorld* create();
    HelloWorld() : CMenuLayer(EX_Scene_MainMenu) {}
    ~HelloWorld() override;

    bool init();
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    void update(float dt) override;
    void onBackKey() override;

    // Buttons 0 and 1, start and sound, told apart by the sender.
    void Callback_Menu(engine::Ref* sender);
    // The fifth button has no effect.
    void Callback_Fifth(engine::Ref* sender);

    const LTButton& Button0() const { return button0; }
    const LTButton& Button1() const { return button1; }
    const LTButton& StartButton() const { return startButton; }
    const LTButton& SoundButton() const { return soundButton; }
    const LTButton& FifthButton() const { return fifthButton; }
    engine::Sprite* SoundOffMark() const { return soundOffMark; }

private:
    // Shared resources, menu music, sound effects, the save file, the random seed, the display scale.
    static void StartUpOnce();
    // Saves (if the save object is still there), releases the shared resources, ends the audio.
    static void EndGame();
    void ReleaseOwnedNodes();

    engine::SpriteBatch* menuBatch = nullptr;
    engine::Sprite* menuPicture = nullptr;
    LTButton button0;
    LTButton button1;
    LTButton startButton;
    LTButton soundButton;
    engine::Sprite* soundOffMark = nullptr;
    LTButton fifthButton;
};
