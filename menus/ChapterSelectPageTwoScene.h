#pragma once

#include "core/Button.h"
#include "menus/MenuLayer.h"

namespace engine {
class LabelAtlas;
class Ref;
class Scene;
class Sprite;
}  // namespace engine

// The chapter select, page two (scene code 3): the fourth chapter alone, with its stars, lock or
// medal, three small pictures bobbing up and down, and a button back to page one. Its pictures come
// from "5U.png", loaded while the page is built and dropped from the texture cache when it goes.
class ChapterSelectPageTwoScene : public MenuLayer {
public:
    static engine::Scene* scene();
    static ChapterSelectPageTwoScene* create();
    ChapterSelectPageTwoScene() : MenuLayer(core::SceneChapterSelectPageTwo) {}
    ~ChapterSelectPageTwoScene() override;

    bool init();
    void onExit() override;
    void onBackKey() override;

    void OnEnterChapter(engine::Ref* sender);
    void OnOtherPage(engine::Ref* sender);

    const Button& MoveButton() const { return moveButton; }
    const Button& ChapterButton() const { return chapterButton; }
    engine::Sprite* Medal() const { return medal; }
    engine::Sprite* Lock() const { return lock; }
    engine::Sprite* ChapterStarIcon() const { return chapterStarIcon; }
    engine::LabelAtlas* ChapterLabel() const { return chapterLabel; }
    engine::LabelAtlas* TopLabel() const { return topLabel; }
    engine::Sprite* FloatingPicture(int i) const { return floatingPictures[i]; }

private:
    void ReleaseOwnedNodes();

    Button moveButton;
    Button chapterButton;
    engine::Sprite* medal = nullptr;
    engine::Sprite* lock = nullptr;
    engine::Sprite* chapterStarIcon = nullptr;
    engine::LabelAtlas* chapterLabel = nullptr;
    engine::LabelAtlas* topLabel = nullptr;
    engine::Sprite* topStarIcon = nullptr;
    engine::Sprite* backdrop = nullptr;
    engine::Sprite* titleStrip = nullptr;
    engine::Sprite* floatingPictures[3] = {};
};
