#pragma once

#include "core/Button.h"
#include "menus/LevelGrid.h"
#include "core/SceneFlow.h"

namespace engine {
class LabelAtlas;
class Ref;
class Scene;
class Sprite;
class SpriteBatch;
}  // namespace engine

// The level select (scene code 5): the 20 levels of chapter EX_in_Chapters_num as a grid of five
// columns and four rows. An open level starts when pressed (the game's very first level through the
// opening story); closed levels show a lock and take no presses. Back returns to the chapter select
// page that holds the chapter.
class CLevelScene : public CMenuLayer {
public:
    static engine::Scene* scene();
    static CLevelScene* create();
    CLevelScene() : CMenuLayer(EX_Scene_Level) {}
    ~CLevelScene() override;

    bool init();
    void onExit() override;
    void onBackKey() override;

    // The fixed part of the screen: backdrop, title, chapter picture, star count, back button.
    void initBackground(int chapter);
    void Callback_Level(engine::Ref* sender);
    void Callback_Back(engine::Ref* sender);

    const LTButton& LevelButton(int level) const { return levelButtons[level]; }
    const LTButton& BackButton() const { return backButton; }
    engine::LabelAtlas* ChapterLabel() const { return chapterLabel; }

private:
    void BuildLevelButton(int chapter, int level);
    void ReleaseOwnedNodes();

    engine::SpriteBatch* backdropBatch = nullptr;
    engine::Sprite* backdrop = nullptr;
    engine::Sprite* titleStrip = nullptr;
    engine::Sprite* chapterPicture = nullptr;
    engine::Sprite* starIcon = nullptr;
    engine::LabelAtlas* chapterLabel = nullptr;
    LTButton backButton;
    LTButton levelButtons[kLevelsPerChapter];
};
