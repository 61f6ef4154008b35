/*
 * Builds the second chapter page, which offers one chapter (index 3) behind a central button,
 * among three bobbing pictures. init reads the save once and sets the lock, medal and star count
 * from it, so the marks don't follow later changes to the save. The chapter and move callbacks
 * both ask EX_SceneTakesInput first, passing isReady, which turns true when the opening transition
 * ends and false as soon as a callback starts leaving. Nodes retained in init are given up in
 * ReleaseOwnedNodes, from onExit or the destructor.
 */
#include "menus/ChaptersSceneTow.h"

#include <string>

#include "app/Globals.h"
#include "art/ArtRegions.h"
#include "engine/action/ActionInterval.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/LabelAtlas.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteBatch.h"
#include "menus/CLevelScene.h"
#include "menus/ChaptersScene.h"
#include "menus/ScenePattern.h"
#include "menus/SharedResources.h"
#include "progress/save/CMySaveV2.h"

namespace {

constexpr int kChapter = 3;
// The "/60" in the label text is written out separately in init, so the two must change together.
constexpr int kAllStars = 60;
constexpr engine::Vec2 kScreenCentre{480, 270};
constexpr engine::Vec2 kTitleAt{480, 486};
constexpr engine::Vec2 kTopStarAt{787.2f, 486};
constexpr engine::Vec2 kTopLabelAt{816, 478.44f};
constexpr engine::Vec2 kMoveAt{28, 10};

// The three bobbing pictures: where they rest and how long half a bob takes.
constexpr engine::Vec2 kFloatingAt[3] = {{192, 313.2f}, {816, 405}, {720, 108}};
// A whole bob takes 1.8, 1.6 and 2.0 seconds, so the pictures drift out of step with each other.
constexpr float kFloatingHalfBobSeconds[3] = {0.9f, 0.8f, 1.0f};
constexpr float kBobHeight = 15;

// On the chapter button's sprite.
constexpr engine::Vec2 kMedalOn{150.975f, 37};
constexpr engine::Vec2 kLockOn{150.975f, 68};
constexpr float kLockRotation = 1.5f;
constexpr engine::Vec2 kStarIconOn{152.5f, 66};
constexpr engine::Vec2 kLabelOneDigitOn{122, 26};
constexpr engine::Vec2 kLabelTwoDigitsOn{104.615f, 25};

constexpr int kBackdropZ = 1;
constexpr int kTitleZ = 2;
constexpr int kFloatingZ = 3;
constexpr int kButtonZ = 4;
constexpr int kDecorationZ = 1;

CMySave& Save() { return *EX_SaveClass->GetSaveV1(); }

// The extra retain keeps the sprite alive independently of its parent; each sprite made here must
// later go through Drop.
engine::Sprite* KeptSprite(engine::Texture* texture, const engine::Rect& rect, engine::Vec2 at) {
    engine::Sprite* sprite = engine::Sprite::createWithTexture(texture, rect);
    sprite->retain();
    sprite->setPosition(at);
    return sprite;
}

engine::LabelAtlas* KeptStarLabel(const std::string& text) {
    engine::LabelAtlas* label =
        engine::LabelAtlas::create(text, art::kStarCountDigits.file, art::kStarCountDigits.cellWidth,
                                   art::kStarCountDigits.cellHeight, art::kStarCountDigits.startChar);
    label->retain();
    return label;
}

// Takes the pointer by reference so that it can null it, which makes a second call harmless. Our
// own reference keeps the node alive while it is detached, so the release has to come last.
template <class T>
void Drop(T*& node) {
    if (!node) return;
    node->removeFromParentAndCleanup(true);
    node->release();
    node = nullptr;
}

}  // namespace

engine::Scene* ChaptersSceneTow::scene() { return EX_SceneWithLayer(create()); }

ChaptersSceneTow* ChaptersSceneTow::create() { return EX_CreateLayer<ChaptersSceneTow>(); }

// After onExit the pointers are already null and this does nothing; it matters for a layer
// destroyed without having been left.
ChaptersSceneTow::~ChaptersSceneTow() { ReleaseOwnedNodes(); }

bool ChaptersSceneTow::init() {
    isReady = false;
    // Checked before any node is retained, because the next line already takes its texture from a
    // shared sprite.
    if (!EX_MenuAtlasesLoaded()) return false;
    engine::Texture* menuAtlas = EX_Sprite_begin_B->getTexture();
    backdrop = KeptSprite(menuAtlas, art::kMenuBackdrop.rect, kScreenCentre);
    addChild(backdrop, kBackdropZ);
    titleStrip = KeptSprite(menuAtlas, art::kChapterTitleStrip.rect, kTitleAt);
    addChild(titleStrip, kTitleZ);

    engine::Texture* pageAtlas = engine::TextureCache::instance().addImage(art::kFilePageTwoAtlas);
    for (int i = 0; i < 3; ++i) {
        floatingPictures[i] = KeptSprite(pageAtlas, art::kPageTwoFloating[i].rect, kFloatingAt[i]);
        addChild(floatingPictures[i], kFloatingZ);
        const float t = kFloatingHalfBobSeconds[i];
        // The two moves are relative and cancel out, so each round ends at the resting place and
        // endless repeats don't drift.
        floatingPictures[i]->runAction(engine::RepeatForever::create(engine::Sequence::create(
            {engine::MoveBy::create(t, {0, kBobHeight}), engine::MoveBy::create(t, {0, -kBobHeight})})));
    }

    EX_Menu_load_init(pageAtlas, art::kPageTwoMoveButton.rect, this, kButtonZ, kMoveAt, moveButton,
                      &ChaptersSceneTow::Callback_Move);
    // The button has to exist before the marks below, which become children of its sprite and use
    // positions local to it.
    EX_Menu_load_init(pageAtlas, art::kPageTwoChapterButton.rect, this, kButtonZ, kScreenCentre,
                      chapterButton, &ChaptersSceneTow::Callback_GetInto);

    topStarIcon = KeptSprite(menuAtlas, art::kBackdropStarIcon.rect, kTopStarAt);
    addChild(topStarIcon, kTitleZ);
    const int stars = Save().SAVE_GetStarChapters(kChapter);
    // One text serves both labels: 7 stars give "7/60" at the top of the page and on the button.
    const std::string count = std::to_string(stars) + "/60";
    topLabel = KeptStarLabel(count);
    topLabel->setPosition(kTopLabelAt);
    addChild(topLabel, kTitleZ);

    engine::Texture* ui = EX_SpriteBatch_UI_1->getTexture();
    medal = KeptSprite(ui, art::kChapterMedal.rect, kMedalOn);
    chapterButton.sprite->addChild(medal, kDecorationZ);
    lock = KeptSprite(ui, art::kChapterLock.rect, kLockOn);
    lock->setRotation(kLockRotation);
    chapterButton.sprite->addChild(lock, kDecorationZ);
    chapterStarIcon = KeptSprite(ui, art::kChapterStarIcon.rect, kStarIconOn);
    chapterButton.sprite->addChild(chapterStarIcon, kDecorationZ);
    chapterLabel = KeptStarLabel(count);
    // Two digits make the text one character longer, so it starts further left: "7/60" at x 122,
    // "12/60" at x 104.615.
    chapterLabel->setPosition(stars < 10 ? kLabelOneDigitOn : kLabelTwoDigitsOn);
    chapterButton.sprite->addChild(chapterLabel, kDecorationZ);

    // The chapter counts as open once its first level is. Closed shows only the lock, open with 45
    // stars shows the star icon and "45/60", and open with all 60 shows only the medal. A closed
    // chapter's menu is also disabled.
    const bool open = Save().SAVE_isOnLevel(kChapter, 0);
    const bool allStars = open && stars == kAllStars;
    chapterButton.menu->setEnabled(open);
    medal->setVisible(allStars);
    lock->setVisible(!open);
    chapterStarIcon->setVisible(open && !allStars);
    chapterLabel->setVisible(open && !allStars);

    scheduleUpdate();
    EX_AddBorderBands(this);
    return true;
}

void ChaptersSceneTow::onEnter() {
    engine::Layer::onEnter();
    setTouchEnabled(true);
    setKeypadEnabled(true);
}

// Set here rather than in onEnter, so the callbacks still pass false while the transition is
// running.
void ChaptersSceneTow::onEnterTransitionDidFinish() {
    engine::Layer::onEnterTransitionDidFinish();
    isReady = true;
}

void ChaptersSceneTow::Callback_GetInto(engine::Ref*) {
    if (!EX_SceneTakesInput(isReady, EX_Scene_ChaptersTwo)) return;
    EX_PlayButtonSound();
    EX_in_Chapters_num = kChapter;
    EX_SceneState_int = EX_Scene_Level;
    // Cleared before the replacement starts, so a second press during the fade hands false to
    // EX_SceneTakesInput.
    isReady = false;
    EX_ReplaceScene(CLevelScene::scene(), kSceneFadeSeconds);
}

void ChaptersSceneTow::Callback_Move(engine::Ref*) {
    if (!EX_SceneTakesInput(isReady, EX_Scene_ChaptersTwo)) return;
    EX_PlayButtonSound();
    EX_SceneState_int = EX_Scene_Chapters;
    isReady = false;
    // Page one opens with the first chapter in front.
    EX_in_Chapters_num = 0;
    EX_ReplaceScene(ChaptersScene::scene(), kSceneFadeSeconds);
}

// The callback never looks at its sender, so null will do; the back key thus leads to page one
// under the same input check as the button.
void ChaptersSceneTow::onBackKey() { Callback_Move(nullptr); }

void ChaptersSceneTow::ReleaseOwnedNodes() {
    Drop(medal);
    Drop(lock);
    Drop(chapterStarIcon);
    Drop(chapterLabel);
    Drop(topLabel);
    Drop(topStarIcon);
    Drop(backdrop);
    Drop(titleStrip);
    // The loop variable is a reference to the pointer, so Drop nulls the array element and not a
    // copy.
    for (auto*& picture : floatingPictures) Drop(picture);
}

// The kept nodes go first, then the cache entry of the atlas they were cut from. Only page two's
// atlas is removed, as init loaded it itself; the other textures were borrowed from shared
// sprites.
void ChaptersSceneTow::onExit() {
    ReleaseOwnedNodes();
    engine::TextureCache::instance().removeTextureForKey(art::kFilePageTwoAtlas);
    unscheduleUpdate();
    engine::Layer::onExit();
}
