#pragma once

#include <optional>
#include <vector>

#include "engine/base/Held.h"
#include "engine/scene/Sprite.h"
#include "menus/MenuLayer.h"

namespace engine {
class Scene;
class Sprite;
struct Touch;
}  // namespace engine

// The story scene (scene code 6): one full-screen picture until the player touches the screen or
// presses back. Opened from the level select with the level chosen there it tells the opening story
// and then starts that level; opened from play after the very last level it shows the closing
// picture and returns to the chapter select.
class StoryScene : public MenuLayer {
public:
    static engine::Scene* scene(core::SceneCode origin, std::optional<core::LevelAddress> levelAfter = std::nullopt);
    static StoryScene* create(core::SceneCode origin, std::optional<core::LevelAddress> levelAfter = std::nullopt);
    // The opening story or the closing picture, worded for touch or for a mouse.
    static const char* StoryPictureFile(bool opening, bool touch);
    ~StoryScene() override;

    bool init();
    void onEnter() override;
    void onExit() override;
    void onTouchesEnded(const std::vector<engine::Touch>& touches) override;
    void onBackKey() override;

    core::SceneCode Origin() const { return origin; }
    std::optional<core::LevelAddress> LevelAfter() const { return levelAfter; }
    engine::Sprite* Picture() const { return picture; }

private:
    StoryScene(core::SceneCode origin, std::optional<core::LevelAddress> levelAfter)
        : MenuLayer(core::SceneCode::Story), origin(origin), levelAfter(levelAfter) {}
    void MoveOn();
    void ReleasePicture();

    engine::Held<engine::Sprite> picture;  // the story's one picture, from entry to exit
    const core::SceneCode origin;
    const std::optional<core::LevelAddress> levelAfter;  // the level the opening story leads into
};
