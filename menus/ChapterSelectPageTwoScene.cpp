#include "menus/ChapterSelectPageTwoScene.h"

#include "core/GameState.h"
#include "art/ArtRegions.h"
#include "engine/action/ActionInterval.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/LabelAtlas.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteBatch.h"
#include "menus/LevelSelectScene.h"
#include "menus/ChapterMarks.h"
#include "menus/ChapterSelectScene.h"
#include "core/SceneNodes.h"
#include "core/SharedArt.h"
#include "progress/save/SaveGame.h"

namespace {

constexpr int kChapter = 3;
constexpr engine::Vec2 kTitleAt{480, 486};
constexpr engine::Vec2 kTopStarAt{787.2f, 486};
constexpr engine::Vec2 kTopLabelAt{816, 478.44f};
constexpr engine::Vec2 kMoveAt{28, 10};

// The three bobbing pictures: where they rest and how long half a bob takes.
constexpr engine::Vec2 kFloatingAt[3] = {{192, 313.2f}, {816, 405}, {720, 108}};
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


}  // namespace

engine::Scene* ChaptersSceneTow::scene() { return EX_SceneWithLayer(create()); }

ChaptersSceneTow* ChaptersSceneTow::create() { return EX_CreateLayer<ChaptersSceneTow>(); }

ChaptersSceneTow::~ChaptersSceneTow() { ReleaseOwnedNodes(); }

bool ChaptersSceneTow::init() {
    if (!EX_MenuAtlasesLoaded()) return false;
    engine::Texture* menuAtlas = EX_Sprite_begin_B->getTexture();
    backdrop = EX_KeptSprite(menuAtlas, art::kMenuBackdrop.rect, engine::kDesignCentre);
    addChild(backdrop, kBackdropZ);
    titleStrip = EX_KeptSprite(menuAtlas, art::kChapterTitleStrip.rect, kTitleAt);
    addChild(titleStrip, kTitleZ);

    engine::Texture* pageAtlas = engine::TextureCache::instance().addImage(art::kFilePageTwoAtlas);
    for (int i = 0; i < 3; ++i) {
        floatingPictures[i] = EX_KeptSprite(pageAtlas, art::kPageTwoFloating[i].rect, kFloatingAt[i]);
        addChild(floatingPictures[i], kFloatingZ);
        const float t = kFloatingHalfBobSeconds[i];
        floatingPictures[i]->runAction(engine::RepeatForever::create(engine::Sequence::create(
            {engine::MoveBy::create(t, {0, kBobHeight}), engine::MoveBy::create(t, {0, -kBobHeight})})));
    }

    EX_Menu_load_init(pageAtlas, art::kPageTwoMoveButton.rect, this, kButtonZ, kMoveAt, moveButton,
                      &ChaptersSceneTow::Callback_Move);
    EX_Menu_load_init(pageAtlas, art::kPageTwoChapterButton.rect, this, kButtonZ, engine::kDesignCentre,
                      chapterButton, &ChaptersSceneTow::Callback_GetInto);

    topStarIcon = EX_KeptSprite(menuAtlas, art::kBackdropStarIcon.rect, kTopStarAt);
    addChild(topStarIcon, kTitleZ);
    const int stars = EX_SaveRecord().SAVE_GetStarChapters(kChapter);
    topLabel = EX_KeptStarCount(stars, kChapterAllStars);
    topLabel->setPosition(kTopLabelAt);
    addChild(topLabel, kTitleZ);

    engine::Texture* ui = EX_SpriteBatch_UI_1->getTexture();
    medal = EX_KeptSprite(ui, art::kChapterMedal.rect, kMedalOn);
    chapterButton.sprite->addChild(medal, kDecorationZ);
    lock = EX_KeptSprite(ui, art::kChapterLock.rect, kLockOn);
    lock->setRotation(kLockRotation);
    chapterButton.sprite->addChild(lock, kDecorationZ);
    chapterStarIcon = EX_KeptSprite(ui, art::kChapterStarIcon.rect, kStarIconOn);
    chapterButton.sprite->addChild(chapterStarIcon, kDecorationZ);
    chapterLabel = EX_KeptStarCount(stars, kChapterAllStars);
    chapterLabel->setPosition(stars < 10 ? kLabelOneDigitOn : kLabelTwoDigitsOn);
    chapterButton.sprite->addChild(chapterLabel, kDecorationZ);

    const bool open = EX_SaveRecord().SAVE_isOnLevel(kChapter, 0);
    chapterButton.menu->setEnabled(open);
    EX_ShowChapterMarks({medal, lock, chapterStarIcon, chapterLabel}, open, stars);

    scheduleUpdate();
    EX_AddBorderBands(this);
    return true;
}

void ChaptersSceneTow::Callback_GetInto(engine::Ref*) {
    if (!TakesInput()) return;
    EX_PlayButtonSound();
    EX_in_Chapters_num = kChapter;
    LeaveFor(EX_Scene_Level, &CLevelScene::scene);
}

void ChaptersSceneTow::Callback_Move(engine::Ref*) {
    if (!TakesInput()) return;
    EX_PlayButtonSound();
    // Page one opens with the first chapter in front.
    EX_in_Chapters_num = 0;
    LeaveFor(EX_Scene_Chapters, &ChaptersScene::scene);
}

void ChaptersSceneTow::onBackKey() { Callback_Move(nullptr); }

void ChaptersSceneTow::ReleaseOwnedNodes() {
    EX_Drop(medal);
    EX_Drop(lock);
    EX_Drop(chapterStarIcon);
    EX_Drop(chapterLabel);
    EX_Drop(topLabel);
    EX_Drop(topStarIcon);
    EX_Drop(backdrop);
    EX_Drop(titleStrip);
    for (auto*& picture : floatingPictures) EX_Drop(picture);
}

void ChaptersSceneTow::onExit() {
    ReleaseOwnedNodes();
    engine::TextureCache::instance().removeTextureForKey(art::kFilePageTwoAtlas);
    unscheduleUpdate();
    engine::Layer::onExit();
}
