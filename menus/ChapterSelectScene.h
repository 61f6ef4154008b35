#pragma once

#include "engine/base/Held.h"
#include "engine/action/Action.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteBatch.h"
#include "engine/scene/LabelAtlas.h"
#include <vector>

#include "menus/ChapterTurntable.h"
#include "core/Button.h"
#include "menus/MenuLayer.h"

namespace engine {
class LabelAtlas;
class Ref;
class Scene;
class Sprite;
class SpriteBatch;
struct Touch;
}  // namespace engine

// The chapter select, page one (scene code 2): chapters 0, 1 and 2 on a turntable that a
// horizontal swipe turns by one slot. Only the chapter in front can be entered, and only once its
// first level is open. Each chapter shows its stars out of 60, a lock while closed and a medal at
// 60; the total of the three chapters is shown out of 180. The shop opens from here, the back
// button returns to the main menu and the move button leads to page two.
class ChapterSelectScene : public MenuLayer {
public:
    static engine::Scene* scene();
    static ChapterSelectScene* create();
    ChapterSelectScene() : MenuLayer(core::SceneCode::ChapterSelect) {}
    ~ChapterSelectScene() override;

    bool init();
    void onExit() override;
    void update(float dt) override;
    void onTouchesBegan(const std::vector<engine::Touch>& touches) override;
    void onTouchesMoved(const std::vector<engine::Touch>& touches) override;
    void onTouchesEnded(const std::vector<engine::Touch>& touches) override;
    void onBackKey() override;

    // Puts chapter i in front: at once, or as a snap lasting `duration` seconds.
    void TurnTo(int chapter, float duration, bool immediate);
    // Lock, medal and count of each chapter from the save.
    void RefreshChapterMarks();
    // Once a snap has finished: the new front chapter becomes pressable (if open) and pulses.
    void FinishSnap();

    void OnEnterChapter(engine::Ref* sender);
    void OnBack(engine::Ref* sender);
    void OnShop(engine::Ref* sender);
    void OnOtherPage(engine::Ref* sender);

    bool IsAnimating() const { return animating; }
    const ChapterTurntable& Turntable() const { return turntable; }
    const Button& ChapterButton(int chapter) const { return kept.chapterButtons[chapter]; }
    const Button& BackButton() const { return kept.backButton; }
    const Button& ShopButton() const { return kept.shopButton; }
    const Button& MoveButton() const { return kept.moveButton; }
    engine::Sprite* CurrentDot() const { return kept.currentDot; }
    engine::Sprite* Medal(int chapter) const { return kept.medals[chapter]; }
    // Chapters 1 and 2 have a lock; chapter 0 is always open.
    engine::Sprite* Lock(int chapter) const { return chapter >= 1 ? kept.locks[chapter - 1].get() : nullptr; }
    engine::Sprite* ChapterStarIcon(int chapter) const { return kept.chapterStarIcons[chapter]; }
    engine::LabelAtlas* ChapterLabel(int chapter) const { return kept.chapterLabels[chapter]; }
    engine::LabelAtlas* TotalLabel() const { return kept.totalLabel; }

private:
    void BuildBackdrop();
    void BuildChapterButtons();
    void BuildShopButton();
    void StartPulse(int chapter);
    engine::Menu* MenuOf(int chapter) const;
    engine::Node* ItemOf(int chapter) const;
    void ReleaseOwnedNodes();

    engine::Vec2 touchStart;
    bool dragging = false;
    // Front, right and back chapters with the slots' arithmetic.
    ChapterTurntable turntable;
    bool animating = false;
    // The buttons, nodes and the running snap this scene keeps beyond their parents, given up
    // together when it leaves.
    struct Kept {
        Button backButton;
        Button chapterButtons[kTurntableChapters];
        Button shopButton;
        Button moveButton;
        // The front chapter's scaling while the turntable snaps; null when no snap runs.
        engine::Held<engine::Action> snapAction;
        engine::Held<engine::Sprite> backdrop;
        engine::Held<engine::Sprite> titleStrip;
        engine::Held<engine::Sprite> totalStarIcon;
        engine::Held<engine::SpriteBatch> backdropBatch;
        engine::Held<engine::LabelAtlas> totalLabel;
        engine::Held<engine::Sprite> pageDots[kTurntableChapters];
        engine::Held<engine::Sprite> currentDot;
        engine::Held<engine::SpriteBatch> dotsBatch;
        engine::Held<engine::Sprite> medals[kTurntableChapters];
        engine::Held<engine::Sprite> locks[kTurntableChapters - 1];
        engine::Held<engine::Sprite> chapterStarIcons[kTurntableChapters];
        engine::Held<engine::LabelAtlas> chapterLabels[kTurntableChapters];
    } kept;
};
