#pragma once

#include "engine/base/Held.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/LabelAtlas.h"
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
    ChapterSelectPageTwoScene() : MenuLayer(core::SceneCode::ChapterSelectPageTwo) {}
    ~ChapterSelectPageTwoScene() override;  // the kept nodes go with it

    bool init();
    void onExit() override;
    void onBackKey() override;

    void OnEnterChapter(engine::Ref* sender);
    void OnOtherPage(engine::Ref* sender);

    const Button& MoveButton() const { return moveButton; }
    const Button& ChapterButton() const { return chapterButton; }
    engine::Sprite* Medal() const { return kept.medal; }
    engine::Sprite* Lock() const { return kept.lock; }
    engine::Sprite* ChapterStarIcon() const { return kept.chapterStarIcon; }
    engine::LabelAtlas* ChapterLabel() const { return kept.chapterLabel; }
    engine::LabelAtlas* TopLabel() const { return kept.topLabel; }
    engine::Sprite* FloatingPicture(int i) const { return kept.floatingPictures[i]; }

private:

    Button moveButton;
    Button chapterButton;
    // The nodes this scene keeps beyond their parents, given up together when it leaves.
    struct Kept {
        engine::Held<engine::Sprite> medal;
        engine::Held<engine::Sprite> lock;
        engine::Held<engine::Sprite> chapterStarIcon;
        engine::Held<engine::LabelAtlas> chapterLabel;
        engine::Held<engine::LabelAtlas> topLabel;
        engine::Held<engine::Sprite> topStarIcon;
        engine::Held<engine::Sprite> backdrop;
        engine::Held<engine::Sprite> titleStrip;
        engine::Held<engine::Sprite> floatingPictures[3];
    } kept;
};
