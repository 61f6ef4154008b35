/*
 * Builds a menu page for the single chapter with index 3 and leads from it to the level select or
 * back to page one. init() cuts the sprites from two shared atlases and one atlas of its own, then
 * hangs the medal, lock, star icon and count on the chapter button's sprite, so that button has to
 * exist first. One star count and one open flag from the save decide what the page shows and
 * whether the button can be pressed. Both button handlers set the current chapter before they
 * leave, and onExit() gives up the kept nodes and the page's own atlas.
 */
#include "menus/ChapterSelectPageTwoScene.h"
#include "core/Sound.h"

#include "core/GameState.h"
#include "art/ArtRegions.h"
#include "engine/action/ActionInterval.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/LabelAtlas.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteBatch.h"
#include "menus/ChapterMarks.h"
#include "core/SceneNodes.h"
#include "core/SharedArt.h"
#include "progress/save/SaveGame.h"

namespace {

// Counted from 0, as the save and Game().chapter count chapters.
constexpr int kChapter = 3;
constexpr engine::Vec2 kTitleAt{480, 486};
constexpr engine::Vec2 kTopStarAt{787.2f, 486};
constexpr engine::Vec2 kTopLabelAt{816, 478.44f};
constexpr engine::Vec2 kMoveAt{28, 10};

// The three bobbing pictures: where they rest and how long half a bob takes.
constexpr engine::Vec2 kFloatingAt[3] = {{192, 313.2f}, {816, 405}, {720, 108}};
// A full bob takes twice as long: 1.8, 1.6 and 2.0 seconds, so the three pictures drift out of
// step.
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
// Orders the children of the button's sprite among themselves, so it doesn't compete with
// kBackdropZ, which has the same value in the layer.
constexpr int kDecorationZ = 1;


}  // namespace

engine::Scene* ChapterSelectPageTwoScene::scene() { return core::SceneWithLayer(create()); }

ChapterSelectPageTwoScene* ChapterSelectPageTwoScene::create() { return core::CreateLayer<ChapterSelectPageTwoScene>(); }

ChapterSelectPageTwoScene::~ChapterSelectPageTwoScene() = default;

bool ChapterSelectPageTwoScene::init() {
    // Leaves before any node is made, because the code below uses the shared atlases without
    // checking them again.
    if (!core::Art().MenuAtlasesLoaded()) return false;
    engine::Texture* menuAtlas = core::Art().backdropAtlas->getTexture();
    kept.backdrop = core::CutSprite(menuAtlas, art::kMenuBackdrop.rect, engine::kDesignCentre);
    addChild(kept.backdrop, kBackdropZ);
    kept.titleStrip = core::CutSprite(menuAtlas, art::kChapterTitleStrip.rect, kTitleAt);
    addChild(kept.titleStrip, kTitleZ);

    engine::Texture* pageAtlas = engine::TextureCache::instance().addImage(art::kFilePageTwoAtlas);
    for (int i = 0; i < 3; ++i) {
        kept.floatingPictures[i] = core::CutSprite(pageAtlas, art::kPageTwoFloating[i].rect, kFloatingAt[i]);
        addChild(kept.floatingPictures[i], kFloatingZ);
        const float t = kFloatingHalfBobSeconds[i];
        // The two moves are relative and cancel out, so the bob returns to its resting place: the
        // first picture goes from y 313.2 to 328.2 and back.
        kept.floatingPictures[i]->runAction(engine::RepeatForever::create(engine::Sequence::create(
            {engine::MoveBy::create(t, {0, kBobHeight}), engine::MoveBy::create(t, {0, -kBobHeight})})));
    }

    core::AddButton(pageAtlas, art::kPageTwoMoveButton.rect, this, kButtonZ, kMoveAt, moveButton,
                      &ChapterSelectPageTwoScene::OnOtherPage);
    core::AddButton(pageAtlas, art::kPageTwoChapterButton.rect, this, kButtonZ, engine::kDesignCentre,
                      chapterButton, &ChapterSelectPageTwoScene::OnEnterChapter);

    kept.topStarIcon = core::CutSprite(menuAtlas, art::kBackdropStarIcon.rect, kTopStarAt);
    addChild(kept.topStarIcon, kTitleZ);
    const int stars = core::Save().GetChapterStars(kChapter);
    kept.topLabel = core::StarCountLabel(stars, kChapterAllStars);
    kept.topLabel->setPosition(kTopLabelAt);
    addChild(kept.topLabel, kTitleZ);

    engine::Texture* ui = core::Art().menuAtlas->getTexture();
    kept.medal = core::CutSprite(ui, art::kChapterMedal.rect, kMedalOn);
    chapterButton.sprite->addChild(kept.medal, kDecorationZ);
    kept.lock = core::CutSprite(ui, art::kChapterLock.rect, kLockOn);
    kept.lock->setRotation(kLockRotation);
    chapterButton.sprite->addChild(kept.lock, kDecorationZ);
    kept.chapterStarIcon = core::CutSprite(ui, art::kChapterStarIcon.rect, kStarIconOn);
    chapterButton.sprite->addChild(kept.chapterStarIcon, kDecorationZ);
    kept.chapterLabel = core::StarCountLabel(stars, kChapterAllStars);
    // With 9 stars the count sits at x 122, with 10 at x 104.615, which makes room for the second
    // digit.
    kept.chapterLabel->setPosition(stars < 10 ? kLabelOneDigitOn : kLabelTwoDigitsOn);
    chapterButton.sprite->addChild(kept.chapterLabel, kDecorationZ);

    const bool open = core::Save().IsLevelOpen(kChapter, 0);
    // This is the only check of the lock on the way in: OnEnterChapter doesn't ask the save again.
    chapterButton.menu->setEnabled(open);
    menus::ShowChapterMarks({kept.medal, kept.lock, kept.chapterStarIcon, kept.chapterLabel}, open, stars);

    scheduleUpdate();
    core::AddBorderBands(this);
    return true;
}

void ChapterSelectPageTwoScene::OnEnterChapter(engine::Ref*) {
    if (!TakesInput()) return;
    sound::PlayButtonSound();
    core::Game().chapter = kChapter;
    LeaveFor(core::SceneCode::LevelSelect);
}

// The chapter must be put back to 0 here, since page one's init() hands it to TurnTo(), whose
// turntable knows only chapters 0 to 2.
void ChapterSelectPageTwoScene::OnOtherPage(engine::Ref*) {
    if (!TakesInput()) return;
    sound::PlayButtonSound();
    // Page one opens with the first chapter in front.
    core::Game().chapter = 0;
    LeaveFor(core::SceneCode::ChapterSelect);
}

// The handler ignores its sender, so null will do.
void ChapterSelectPageTwoScene::onBackKey() { OnOtherPage(nullptr); }

void ChapterSelectPageTwoScene::onExit() {
    // From here on Medal(), Lock() and the other accessors that read kept have no node to return.
    // The two buttons lie outside kept and aren't reset here.
    kept = {};
    // Uses the same key as addImage() in init(), so the next visit loads the atlas afresh.
    engine::TextureCache::instance().removeTextureForKey(art::kFilePageTwoAtlas);
    unscheduleUpdate();
    engine::Layer::onExit();
}
