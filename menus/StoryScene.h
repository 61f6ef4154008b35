#pragma once

#include <vector>

#include "core/Held.h"
#include "engine/scene/Sprite.h"
#include "menus/MenuLayer.h"

namespace engine {
class Scene;
class Sprite;
struct Touch;
}  // namespace engine

// The story scene (scene code 6): one full-screen picture until the player touches the screen or
// presses back. Opened from the level select (origin 5) it tells the opening story and then starts
// the game's first level; opened from play (origin 7) after the very last level it shows the
// closing picture and returns to the chapter select.
class StoryScene : public MenuLayer {
public:
    static engine::Scene* scene(int origin);
    static StoryScene* create(int origin);
    // The opening story or the closing picture, worded for touch or for a mouse.
    static const char* StoryPictureFile(bool opening, bool touch);
    ~StoryScene() override;

    bool init();
    void onEnter() override;
    void onExit() override;
    void onTouchesEnded(const std::vector<engine::Touch>& touches) override;
    void onBackKey() override;

    int Origin() const { return origin; }
    engine::Sprite* Picture() const { return picture; }

private:
    explicit StoryScene(int origin) : MenuLayer(core::SceneStory), origin(origin) {}
    void MoveOn();
    void ReleasePicture();

    core::Held<engine::Sprite> picture;  // the story's one picture, from entry to exit
    const int origin;
};
