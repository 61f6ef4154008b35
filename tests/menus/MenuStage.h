#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/scene/Scene.h"
#include "tools/headless/HeadlessStage.h"

namespace engine {
class Layer;
}

// A headless game for the menu scenes: the real director, touch path and texture cache on the
// headless stage (null renderer, recorded sound and message boxes), with small stand-in pictures
// under every file name the menus load and a save in a scratch directory.
class MenuStage {
public:
    static MenuStage& instance();

    engine::RecordingAudioEngine& audio() { return stage_.audio; }
    engine::RecordingMessageBox& boxes() { return stage_.boxes; }
    const std::filesystem::path& writable() const { return writable_; }
    // The recorded sound calls, with the assets directory taken off the paths.
    std::vector<std::string> AudioCalls() const;
    bool SaveFileExists() const;

    // A fresh game as at process start: no scene, scene state 0, default save, the shared atlases
    // loaded (unless `loadShared` is false), recordings cleared.
    void Restart(bool loadShared = true);
    // A fresh game as the application starts it: restarted without the shared art, then the
    // application's own start-up (sounds, pictures, shared art, save).
    void StartGame();
    // Runs `scene` as the first scene (entered and ready at once).
    void Run(engine::Scene* scene);
    void Frames(int n);
    // Whole frames until `seconds` have passed.
    void Wait(float seconds);

    // Through the window's input path (design point → window pixels).
    void Tap(engine::Vec2 at);
    void Swipe(engine::Vec2 from, engine::Vec2 to);
    void Back();

    // The layer of the scene on stage (the incoming one during a fade), or null.
    template <class L>
    L* Layer() const {
        return dynamic_cast<L*>(FindLayer());
    }
    // The scene that a fade in progress leads to, and the fade's length (0 when no fade runs).
    engine::Scene* FadingTo() const;
    float FadeSeconds() const;

    // Tear down what runs, keeping the game out of the main menu's end-of-game path.
    void Stop();
    // Everything the stage made goes: scenes, shared resources, cached pictures, scratch files.
    void Clear();

private:
    MenuStage();
    engine::Layer* FindLayer() const;
    void WritePictures();

    std::filesystem::path assets_;
    std::filesystem::path writable_;
    HeadlessStage stage_;
};
