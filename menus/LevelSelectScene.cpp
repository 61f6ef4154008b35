#include "menus/LevelSelectScene.h"

#include "core/GameState.h"
#include "art/ArtRegions.h"
#include "engine/scene/LabelAtlas.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteBatch.h"
#include "menus/StoryScene.h"
#include "menus/ChapterMarks.h"
#include "core/SceneNodes.h"
#include "core/SharedArt.h"
#include "progress/save/SaveGame.h"

namespace {

constexpr int kBatchCapacity = 20;
constexpr engine::Vec2 kTitleAt{480, 486};
constexpr engine::Vec2 kStarIconAt{787.2f, 486};
constexpr engine::Vec2 kChapterLabelAt{820.8f, 478.44f};
constexpr engine::Vec2 kBackAt{28, 10};
constexpr engine::Vec2 kChapterPictureAt[4] = {
    {749.76f, 91.26f}, {825.6f, 380.7f}, {124.8f, 454.14f}, {480, 97.2f}};
// Page one holds chapters 0..2, page two the last one.

constexpr int kBackdropZ = 1;
constexpr int kChapterPictureZ = 2;
constexpr int kTitleZ = 3;
constexpr int kLabelZ = 2;
constexpr int kBackZ = 2;
constexpr int kLevelZ = 3;

}  // namespace

engine::Scene* CLevelScene::scene() { return EX_SceneWithLayer(create()); }

CLevelScene* CLevelScene::create() { return EX_CreateLayer<CLevelScene>(); }

CLevelScene::~CLevelScene() { ReleaseOwnedNodes(); }

bool CLevelScene::init() {
    if (!EX_MenuAtlasesLoaded()) return false;
    initBackground(EX_in_Chapters_num);
    for (int level = 0; level < kLevelsPerChapter; ++level) BuildLevelButton(EX_in_Chapters_num, level);
    scheduleUpdate();
    EX_AddBorderBands(this);
    return true;
}

void CLevelScene::initBackground(int chapter) {
    engine::Texture* menuAtlas = EX_Sprite_begin_B->getTexture();
    backdropBatch = engine::SpriteBatch::createWithTexture(menuAtlas, kBatchCapacity);
    backdropBatch->retain();
    addChild(backdropBatch, kBackdropZ);
    backdrop = EX_KeptSprite(menuAtlas, art::kMenuBackdrop.rect, engine::kDesignCentre);
    backdropBatch->addChild(backdrop, kBackdropZ);
    starIcon = EX_KeptSprite(menuAtlas, art::kBackdropStarIcon.rect, kStarIconAt);
    backdropBatch->addChild(starIcon, kTitleZ);
    titleStrip = EX_KeptSprite(menuAtlas, art::kLevelTitleStrip.rect, kTitleAt);
    backdropBatch->addChild(titleStrip, kTitleZ);
    chapterPicture =
        EX_KeptSprite(menuAtlas, art::kLevelChapterPicture[chapter].rect, kChapterPictureAt[chapter]);
    backdropBatch->addChild(chapterPicture, kChapterPictureZ);

    const int stars = EX_SaveRecord().SAVE_GetStarChapters(chapter);
    chapterLabel = EX_KeptStarCount(stars, kChapterAllStars);
    chapterLabel->setPosition(kChapterLabelAt);
    addChild(chapterLabel, kLabelZ);

    EX_Menu_load_init(EX_SpriteBatch_UI_1->getTexture(), art::kMenuBackButton.rect, this, kBackZ, kBackAt,
                      backButton, &CLevelScene::Callback_Back);
}

void CLevelScene::BuildLevelButton(int chapter, int level) {
    CMySave& save = EX_SaveRecord();
    const bool open = save.SAVE_isOnLevel(chapter, level);
    const LevelButtonLook look =
        LevelButtonLookFor(level, open, open ? save.SAVE_GetStarLevel(chapter, level) : 0);
    engine::Texture* ui = EX_SpriteBatch_UI_1->getTexture();
    LTButton& button = levelButtons[level];
    EX_Menu_load_init(ui, art::kLevelButton.rect, this, kLevelZ, look.position, button,
                      &CLevelScene::Callback_Level);
    if (!look.open) button.menu->setEnabled(false);
    for (const LevelMark& mark : look.marks) {
        engine::Sprite* sprite = engine::Sprite::createWithTexture(ui, mark.rect);
        sprite->setPosition(mark.position);
        button.sprite->addChild(sprite, mark.zOrder);
    }
}

void CLevelScene::Callback_Level(engine::Ref* sender) {
    if (!TakesInput()) return;
    for (int level = 0; level < kLevelsPerChapter; ++level) {
        if (sender != levelButtons[level].item) continue;
        EX_in_Checkpoint_num = level;
        if (level == 0 && EX_in_Chapters_num == 0) {
            // The game's very first level is told by the opening story first; the menu tune plays on.
            EX_PlayButtonSound();
            LeaveFor(EX_Scene_Story, [] { return CStoryScene::scene(EX_Scene_Level); }, kStoryFadeSeconds);
            return;
        }
        LeaveForPlay();
        return;
    }
}

void CLevelScene::Callback_Back(engine::Ref*) {
    if (!TakesInput()) return;
    EX_PlayButtonSound();
    LeaveForChapterSelect();
}

void CLevelScene::onBackKey() { Callback_Back(nullptr); }

void CLevelScene::ReleaseOwnedNodes() {
    EX_Drop(backdrop);
    EX_Drop(titleStrip);
    EX_Drop(starIcon);
    EX_Drop(chapterPicture);
    EX_Drop(backdropBatch);
    EX_Drop(chapterLabel);
}

void CLevelScene::onExit() {
    ReleaseOwnedNodes();
    unscheduleUpdate();
    engine::Layer::onExit();
}
