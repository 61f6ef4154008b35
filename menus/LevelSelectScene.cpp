/*
 * Builds the level select for the current chapter and sends the player on from it. init lays out
 * the background and then one button per level, asking the save which levels are open and how many
 * stars they have, and LevelButtonLookFor what to draw. A press arrives in OnLevel, which finds
 * the level by comparing the sender with the stored buttons and leaves for the story or for play.
 * Nodes held in kept are given up in onExit.
 */
#include "menus/LevelSelectScene.h"
#include "core/Sound.h"

#include "core/GameState.h"
#include "art/ArtRegions.h"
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

constexpr int kBatchCapacity = 20;
constexpr engine::Vec2 kTitleAt{480, 486};
constexpr engine::Vec2 kStarIconAt{787.2f, 486};
constexpr engine::Vec2 kChapterLabelAt{820.8f, 478.44f};
constexpr engine::Vec2 kBackAt{28, 10};
// Indexed by chapter, so the chapter passed to BuildBackground must be 0 to 3.
constexpr engine::Vec2 kChapterPictureAt[4] = {
    {749.76f, 91.26f}, {825.6f, 380.7f}, {124.8f, 454.14f}, {480, 97.2f}};
// Page one holds chapters 0..2, page two the last one.

constexpr int kBackdropZ = 1;
// The picture and title orders count inside the backdrop batch; the label, back button and level
// orders count among the layer's own children, where the whole batch sits at 1.
constexpr int kChapterPictureZ = 2;
constexpr int kTitleZ = 3;
constexpr int kLabelZ = 2;
constexpr int kBackZ = 2;
constexpr int kLevelZ = 3;

}  // namespace

engine::Scene* LevelSelectScene::scene() { return core::SceneWithLayer(create()); }

LevelSelectScene* LevelSelectScene::create() { return core::CreateLayer<LevelSelectScene>(); }

LevelSelectScene::~LevelSelectScene() = default;

bool LevelSelectScene::init() {
    // The builders below take textures from the shared atlases without checking, so this test has
    // to come first.
    if (!core::Art().MenuAtlasesLoaded()) return false;
    BuildBackground(core::Game().chapter);
    for (int level = 0; level < kLevelsPerChapter; ++level) BuildLevelButton(core::Game().chapter, level);
    scheduleUpdate();
    core::AddBorderBands(this);
    return true;
}

void LevelSelectScene::BuildBackground(int chapter) {
    // Despite its name, this local is the backdrop atlas. The back button further down is cut from
    // the shared menuAtlas, a different texture, so regions must not be swapped between the two.
    engine::Texture* menuAtlas = core::Art().backdropAtlas->getTexture();
    kept.backdropBatch = engine::SpriteBatch::createWithTexture(menuAtlas, kBatchCapacity);
    addChild(kept.backdropBatch, kBackdropZ);
    kept.backdrop = core::CutSprite(menuAtlas, art::kMenuBackdrop.rect, engine::kDesignCentre);
    kept.backdropBatch->addChild(kept.backdrop, kBackdropZ);
    kept.starIcon = core::CutSprite(menuAtlas, art::kBackdropStarIcon.rect, kStarIconAt);
    kept.backdropBatch->addChild(kept.starIcon, kTitleZ);
    kept.titleStrip = core::CutSprite(menuAtlas, art::kLevelTitleStrip.rect, kTitleAt);
    kept.backdropBatch->addChild(kept.titleStrip, kTitleZ);
    kept.chapterPicture =
        core::CutSprite(menuAtlas, art::kLevelChapterPicture[chapter].rect, kChapterPictureAt[chapter]);
    kept.backdropBatch->addChild(kept.chapterPicture, kChapterPictureZ);

    const int stars = core::Save().GetChapterStars(chapter);
    kept.chapterLabel = core::StarCountLabel(stars, kChapterAllStars);
    kept.chapterLabel->setPosition(kChapterLabelAt);
    addChild(kept.chapterLabel, kLabelZ);

    core::AddButton(core::Art().menuAtlas->getTexture(), art::kMenuBackButton.rect, this, kBackZ, kBackAt,
                      backButton, &LevelSelectScene::OnBack);
}

void LevelSelectScene::BuildLevelButton(int chapter, int level) {
    SaveGame& save = core::Save();
    const bool open = save.IsLevelOpen(chapter, level);
    // A closed level is given 0 stars without asking the save for its count.
    const LevelButtonLook look =
        LevelButtonLookFor(level, open, open ? save.GetLevelStars(chapter, level) : 0);
    engine::Texture* ui = core::Art().menuAtlas->getTexture();
    // A reference, so that AddButton fills the member itself; OnLevel later compares against the
    // item stored there.
    Button& button = levelButtons[level];
    core::AddButton(ui, art::kLevelButton.rect, this, kLevelZ, look.position, button,
                      &LevelSelectScene::OnLevel);
    // This is what keeps closed levels from starting: OnLevel does not ask again whether the level
    // is open.
    if (!look.open) button.menu->setEnabled(false);
    for (const LevelMark& mark : look.marks) {
        engine::Sprite* sprite = engine::Sprite::createWithTexture(ui, mark.rect);
        sprite->setPosition(mark.position);
        // As children of the button's sprite the marks use its coordinates and follow it when it
        // moves or scales.
        button.sprite->addChild(sprite, mark.zOrder);
    }
}

// A sender that matches none of the buttons runs through the loop and does nothing.
void LevelSelectScene::OnLevel(engine::Ref* sender) {
    if (!TakesInput()) return;
    for (int level = 0; level < kLevelsPerChapter; ++level) {
        if (sender != levelButtons[level].item) continue;
        const core::LevelAddress chosen{core::Game().chapter, level};
        if (chosen == core::LevelAddress{0, 0}) {
            // The game's very first level is told by the opening story first; the menu tune plays on.
            sound::PlayButtonSound();
            LeaveFor(core::SceneCode::Story, core::kStoryFadeSeconds, chosen);
            return;
        }
        // Every level but chapter 0, level 0 goes this way; unlike the story branch, it plays no
        // button sound here.
        LeaveForPlay(chosen);
        return;
    }
}

void LevelSelectScene::OnBack(engine::Ref*) {
    if (!TakesInput()) return;
    sound::PlayButtonSound();
    LeaveForChapterSelect();
}

// OnBack ignores its sender, so the key can pass null and share the button's input check and
// sound.
void LevelSelectScene::onBackKey() { OnBack(nullptr); }

void LevelSelectScene::onExit() {
    // Assigning an empty Kept lets go of all the held nodes at once, so a node added to the struct
    // is covered too.
    kept = {};
    unscheduleUpdate();
    engine::Layer::onExit();
}
