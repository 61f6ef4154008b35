#pragma once

#include "engine/base/Held.h"
#include "engine/scene/LabelAtlas.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteBatch.h"
#include "core/Button.h"
#include "core/GameState.h"
#include "menus/LevelGrid.h"
#include "menus/MenuLayer.h"

namespace engine {
class LabelAtlas;
class Ref;
class Scene;
class Sprite;
class SpriteBatch;
}  // namespace engine

// The level select (scene code 5): the 20 levels of chapter core::Game().chapter as a grid of five
// columns and four rows. An open level starts when pressed (the game's very first level through the
// opening story); closed levels show a lock and take no presses. Back returns to the chapter select
// page that holds the chapter.
class LevelSelectScene : public MenuLayer {
public:
    static engine::Scene* scene();
    static LevelSelectScene* create();
    LevelSelectScene() : MenuLayer(core::SceneCode::LevelSelect) {}
    ~LevelSelectScene() override;  // the kept nodes go with it

    bool init();
    void onExit() override;
    void onBackKey() override;

    // The fixed part of the screen: backdrop, title, chapter picture, star count, back button.
    void BuildBackground(int chapter);
    void OnLevel(engine::Ref* sender);
    void OnBack(engine::Ref* sender);

    const Button& LevelButton(int level) const { return levelButtons[level]; }
    const Button& BackButton() const { return backButton; }
    engine::LabelAtlas* ChapterLabel() const { return kept.chapterLabel; }

private:
    void BuildLevelButton(int chapter, int level);

    Button backButton;
    Button levelButtons[kLevelsPerChapter];
    // The nodes this scene keeps beyond their parents, given up together when it leaves.
    struct Kept {
        engine::Held<engine::Sprite> backdrop;
        engine::Held<engine::Sprite> titleStrip;
        engine::Held<engine::Sprite> starIcon;
        engine::Held<engine::Sprite> chapterPicture;
        engine::Held<engine::SpriteBatch> backdropBatch;
        engine::Held<engine::LabelAtlas> chapterLabel;
    } kept;
};
