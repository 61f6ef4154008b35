/*
 * Shows three chapters on a turntable and turns finger movement into a new front chapter. init()
 * builds the backdrop, dots and chapter buttons, then places them with an immediate TurnTo().
 * After that, a touch moves the buttons directly while it drags, and its release starts a snap
 * through TurnTo(). update() polls that snap each frame, and FinishSnap() hands control back to
 * the player once it is done. The animating flag shuts out touches in between, and the kept nodes
 * are shared by all these steps until onExit() gives them up.
 */
#include "menus/ChapterSelectScene.h"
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
#include "engine/scene/Touch.h"
#include "menus/ChapterMarks.h"
#include "core/SceneNodes.h"
#include "core/SharedArt.h"
#include "progress/save/SaveGame.h"

namespace {

// Room enough for both batches: the backdrop batch holds three sprites, the dots batch one per
// chapter and the current dot.
constexpr int kBatchCapacity = 20;
// The total counts the three chapters of this page.
constexpr int kAllChaptersStars = kChapterAllStars * kTurntableChapters;
constexpr engine::Vec2 kTitleAt{480, 486};
constexpr engine::Vec2 kTotalStarAt{787.2f, 486};
constexpr engine::Vec2 kTotalLabelAt{816, 478.44f};
constexpr engine::Vec2 kBackAt{28, 10};
constexpr engine::Vec2 kMoveAt{932, 10};
constexpr engine::Vec2 kShopAt{80, 460};
constexpr float kDotY = 70;
constexpr float kFirstDotX = 450;
// Dot i sits at 450 + 30 * i, so the three are at x 450, 480 and 510.
constexpr float kDotSpacing = 30;
// Before the turntable places it, the current dot sits on the last page dot.
constexpr engine::Vec2 kCurrentDotStart{510, 70};

constexpr int kBackdropZ = 1;
constexpr int kTitleZ = 2;
constexpr int kLabelZ = 2;
constexpr int kButtonZ = 2;
constexpr int kDotsZ = 2;
constexpr int kPageDotZ = 1;
constexpr int kCurrentDotZ = 2;
// The starting order of the chapter menus in the layer. A drag replaces it with the order the
// turntable gives.
constexpr int kChapterZ[kTurntableChapters] = {2, 3, 4};
constexpr int kDecorationZ = 1;
constexpr int kShopZ = 10;

constexpr float kPulseScale = 1.1f;
constexpr float kPulseSeconds = 0.5f;
constexpr float kShopPulseScale = 1.2f;
constexpr float kShopPulseSeconds = 0.4f;

// A decoration on a chapter button: position in the button sprite's own space, rotation in degrees.
struct Placed {
    engine::Vec2 at;
    float rotation;
};
constexpr Placed kMedalOn[kTurntableChapters] = {
    {{112.005f, 38}, 16}, {{197.73f, 35}, 341}, {{129.85f, 35}, 1}};
// Shifted by one, since chapter 0 has no lock: entry 0 belongs to chapter 1 and entry 1 to chapter
// 2.
constexpr Placed kLockOn[kTurntableChapters - 1] = {{{183.534f, 70}, 341}, {{131.175f, 70}, 1.5f}};
constexpr Placed kStarIconOn[kTurntableChapters] = {
    {{119.7f, 70}, 16.5f}, {{182.52f, 67}, 340}, {{132.5f, 68}, 0}};
// The count moves left once it has two digits.
constexpr Placed kLabelOneDigitOn[kTurntableChapters] = {
    {{79.8f, 40}, 16}, {{167.31f, 18}, 340}, {{102.025f, 26}, 0}};
constexpr Placed kLabelTwoDigitsOn[kTurntableChapters] = {
    {{62.7f, 44}, 16}, {{150.41f, 12}, 340}, {{85.33f, 25}, 0}};


}  // namespace

engine::Scene* ChapterSelectScene::scene() { return core::SceneWithLayer(create()); }

ChapterSelectScene* ChapterSelectScene::create() { return core::CreateLayer<ChapterSelectScene>(); }

// Covers a scene destroyed without onExit(), for example when init() fails. After onExit() there
// is nothing left to release.
ChapterSelectScene::~ChapterSelectScene() { ReleaseOwnedNodes(); }

bool ChapterSelectScene::init() {
    if (!core::Art().MenuAtlasesLoaded()) return false;
    dragging = false;
    animating = false;

    BuildBackdrop();

    engine::Texture* ui = core::Art().menuAtlas->getTexture();
    core::AddButton(ui, art::kMenuBackButton.rect, this, kButtonZ, kBackAt, kept.backButton,
                      &ChapterSelectScene::OnBack);
    core::AddButton(ui, art::kChapterMoveButton.rect, this, kButtonZ, kMoveAt, kept.moveButton,
                      &ChapterSelectScene::OnOtherPage);

    kept.dotsBatch = engine::SpriteBatch::createWithTexture(ui, kBatchCapacity);
    addChild(kept.dotsBatch, kDotsZ);
    for (int i = 0; i < kTurntableChapters; ++i) {
        kept.pageDots[i] = core::CutSprite(ui, art::kChapterPageDot.rect,
                                    {kFirstDotX + kDotSpacing * static_cast<float>(i), kDotY});
        kept.dotsBatch->addChild(kept.pageDots[i], kPageDotZ);
    }
    kept.currentDot = core::CutSprite(ui, art::kChapterCurrentDot.rect, kCurrentDotStart);
    kept.dotsBatch->addChild(kept.currentDot, kCurrentDotZ);

    BuildChapterButtons();
    // Needs the current dot and all chapter buttons, because it moves them from their makeshift
    // position {0, 0} to their slots. The duration has no effect when the turn is immediate.
    TurnTo(core::Game().chapter, kTurntableSnapSeconds, true);
    RefreshChapterMarks();
    BuildShopButton();

    scheduleUpdate();
    core::AddBorderBands(this);
    return true;
}

// The three sprites share one texture and so can go into one batch. The z values order the sprites
// inside the batch, while the batch itself lies in the layer at kBackdropZ, below the total label
// at kLabelZ.
void ChapterSelectScene::BuildBackdrop() {
    engine::Texture* menuAtlas = core::Art().backdropAtlas->getTexture();
    kept.backdropBatch = engine::SpriteBatch::createWithTexture(menuAtlas, kBatchCapacity);
    addChild(kept.backdropBatch, kBackdropZ);
    kept.backdrop = core::CutSprite(menuAtlas, art::kMenuBackdrop.rect, engine::kDesignCentre);
    kept.backdropBatch->addChild(kept.backdrop, kBackdropZ);
    kept.titleStrip = core::CutSprite(menuAtlas, art::kChapterTitleStrip.rect, kTitleAt);
    kept.backdropBatch->addChild(kept.titleStrip, kTitleZ);
    kept.totalStarIcon = core::CutSprite(menuAtlas, art::kBackdropStarIcon.rect, kTotalStarAt);
    kept.backdropBatch->addChild(kept.totalStarIcon, kTitleZ);

    // Summed from the save when the page is built: 60, 25 and 0 stars show as 85 out of 180.
    int total = 0;
    for (int chapter = 0; chapter < kTurntableChapters; ++chapter)
        total += core::Save().GetChapterStars(chapter);
    kept.totalLabel = core::StarCountLabel(total, kAllChaptersStars);
    kept.totalLabel->setPosition(kTotalLabelAt);
    addChild(kept.totalLabel, kLabelZ);
}

void ChapterSelectScene::BuildChapterButtons() {
    engine::Texture* ui = core::Art().menuAtlas->getTexture();
    for (int chapter = 0; chapter < kTurntableChapters; ++chapter) {
        Button& button = kept.chapterButtons[chapter];
        core::AddButton(ui, art::kChapterButton[chapter].rect, this, kChapterZ[chapter], {0, 0}, button,
                          &ChapterSelectScene::OnEnterChapter);
        // Position and rotation are in the space of the button's sprite, so AddButton has to fill
        // `button` before this is used.
        auto decorate = [&](engine::Node* node, const Placed& placed) {
            node->setPosition(placed.at);
            node->setRotation(placed.rotation);
            button.sprite->addChild(node, kDecorationZ);
        };
        kept.medals[chapter] = core::CutSprite(ui, art::kChapterMedal.rect, {});
        decorate(kept.medals[chapter], kMedalOn[chapter]);
        if (chapter >= 1) {
            kept.locks[chapter - 1] = core::CutSprite(ui, art::kChapterLock.rect, {});
            decorate(kept.locks[chapter - 1], kLockOn[chapter - 1]);
        }
        kept.chapterStarIcons[chapter] = core::CutSprite(ui, art::kChapterStarIcon.rect, {});
        decorate(kept.chapterStarIcons[chapter], kStarIconOn[chapter]);
        const int stars = core::Save().GetChapterStars(chapter);
        kept.chapterLabels[chapter] = core::StarCountLabel(stars, kChapterAllStars);
        // The count picks the table: 9 stars on chapter 0 put the label at x 79.8, 10 stars at x
        // 62.7.
        decorate(kept.chapterLabels[chapter], stars < 10 ? kLabelOneDigitOn[chapter] : kLabelTwoDigitsOn[chapter]);
    }
}

void ChapterSelectScene::BuildShopButton() {
    kept.shopButton.sprite = engine::Sprite::create(art::kFileShopButton);
    // Without its picture the page simply has no shop button. The empty sprite also tells
    // ReleaseOwnedNodes() that there is no texture to drop.
    if (!kept.shopButton.sprite) return;
    kept.shopButton.item = engine::MenuItemLabel::create(kept.shopButton.sprite,
                                                    [this](engine::Ref* sender) { OnShop(sender); });
    // The item stays at the menu's origin, so kShopAt on the menu alone decides where the button
    // appears.
    kept.shopButton.item->setPosition(0, 0);
    kept.shopButton.menu = engine::Menu::create({kept.shopButton.item});
    kept.shopButton.menu->setPosition(kShopAt);
    addChild(kept.shopButton.menu, kShopZ);
    kept.shopButton.item->runAction(core::Pulse(kShopPulseScale, kShopPulseSeconds));
}

// Changes only the marks. Whether a chapter can be pressed is decided in TurnTo() and
// FinishSnap(), which ask the save themselves.
void ChapterSelectScene::RefreshChapterMarks() {
    for (int chapter = 0; chapter < kTurntableChapters; ++chapter) {
        // The first chapter is never closed.
        const bool open = chapter == 0 || core::Save().IsLevelOpen(chapter, 0);
        const ChapterMarks marks{kept.medals[chapter], Lock(chapter), kept.chapterStarIcons[chapter], kept.chapterLabels[chapter]};
        menus::ShowChapterMarks(marks, open, core::Save().GetChapterStars(chapter));
    }
}

// Each chapter's state is split over two nodes: the menu carries position, draw order and the
// enabled flag, the item carries scale and pulse. Code that moves or stops a chapter has to treat
// both.
engine::Menu* ChapterSelectScene::MenuOf(int chapter) const { return kept.chapterButtons[chapter].menu; }

engine::Node* ChapterSelectScene::ItemOf(int chapter) const { return kept.chapterButtons[chapter].item; }

// The pulse works on the item's scale, as snaps and drags do, so they stop the item's actions
// before they set a scale of their own.
void ChapterSelectScene::StartPulse(int chapter) {
    ItemOf(chapter)->runAction(core::Pulse(kPulseScale, kPulseSeconds));
}

// Both ways update the turntable and the dot first. The immediate one also sets the slots and the
// enabled flags before it returns. The other only starts the actions, and FinishSnap() completes
// the turn in a later frame.
void ChapterSelectScene::TurnTo(int chapter, float duration, bool immediate) {
    turntable.SetFront(chapter);
    kept.currentDot->setPosition(kFirstDotX + kDotSpacing * static_cast<float>(chapter), kDotY);
    const int front = turntable.Front(), right = turntable.Right(), back = turntable.Back();
    if (immediate) {
        ItemOf(front)->setScale(kChapterSlotFront.scale);
        MenuOf(front)->setPosition(kChapterSlotFront.position);
        // Only the front slot can ever be enabled, and only if its first level is open. The two
        // other menus are switched off so that a tap on them enters nothing.
        MenuOf(front)->setEnabled(core::Save().IsLevelOpen(front, 0));
        ItemOf(right)->setScale(kChapterSlotRight.scale);
        MenuOf(right)->setPosition(kChapterSlotRight.position);
        MenuOf(right)->setEnabled(false);
        ItemOf(back)->setScale(kChapterSlotBack.scale);
        MenuOf(back)->setPosition(kChapterSlotBack.position);
        MenuOf(back)->setEnabled(false);
        StartPulse(front);
        return;
    }
    // Holds off new touches until FinishSnap() clears it. Ending the drag as well means that a
    // finger still down can't move the buttons during the snap.
    animating = true;
    dragging = false;
    kept.snapAction.Reset();
    for (int c = 0; c < kTurntableChapters; ++c) {
        // A pulse or an earlier move left running would pull against the new actions on the same
        // nodes.
        MenuOf(c)->stopAllActions();
        ItemOf(c)->stopAllActions();
    }
    // Moves the menu and scales the item over the same time, and returns the scaling so that the
    // caller can watch it. All three menus are disabled while they travel.
    auto snap = [&](int c, const ChapterSlot& slot) {
        MenuOf(c)->runAction(engine::MoveTo::create(duration, slot.position));
        MenuOf(c)->setEnabled(false);
        return ItemOf(c)->runAction(engine::ScaleTo::create(duration, slot.scale));
    };
    // One action is enough to watch, since all six are started together with the same duration.
    kept.snapAction = snap(front, kChapterSlotFront);
    snap(right, kChapterSlotRight);
    snap(back, kChapterSlotBack);
}

// Called every frame and does nothing until a snap is done. While the scene takes no input the
// finished snap is left waiting, and a later call completes it.
void ChapterSelectScene::FinishSnap() {
    if (!TakesInput()) return;
    if (!kept.snapAction || !kept.snapAction->isDone()) return;
    kept.snapAction.Reset();
    const int front = turntable.Front();
    if (core::Save().IsLevelOpen(front, 0)) {
        MenuOf(front)->setEnabled(true);
        // Clears whatever still runs on the item, so that the pulse starts alone.
        ItemOf(front)->stopAllActions();
        StartPulse(front);
    } else {
        MenuOf(front)->setEnabled(false);
    }
    // Cleared for a closed chapter too, so the player can swipe on from it.
    animating = false;
}

void ChapterSelectScene::update(float) { FinishSnap(); }

void ChapterSelectScene::onTouchesBegan(const std::vector<engine::Touch>& touches) {
    if (!TakesInput() || touches.empty() || animating) return;
    // Movement is measured from this point by the first touch in the list; other fingers are
    // ignored.
    touchStart = touches.front().location;
    dragging = true;
}

void ChapterSelectScene::onTouchesMoved(const std::vector<engine::Touch>& touches) {
    if (!TakesInput() || touches.empty() || animating || !dragging) return;
    // Taken from the start of the touch, not from the last move, so the steps can't add up
    // wrongly: a touch from x 500 to x 430 gives -70 however many moves it took. ClampSwipe() then
    // limits the distance.
    const float dx = ChapterTurntable::ClampSwipe(touches.front().location.x - touchStart.x);
    // Must keep the order front, right, back, because the placements from Drag() are matched to it
    // by index.
    const int chapters[3] = {turntable.Front(), turntable.Right(), turntable.Back()};
    // A pulse still running on the front item would overwrite the scale set below.
    for (int c : chapters) ItemOf(c)->stopAllActions();
    const auto placements = turntable.Drag(dx);
    for (int i = 0; i < 3; ++i) {
        MenuOf(chapters[i])->setPosition(placements[i].position);
        ItemOf(chapters[i])->setScale(placements[i].scale);
        // Chapters overlap differently as they turn, so their draw order has to follow the drag.
        reorderChild(MenuOf(chapters[i]), placements[i].zOrder);
    }
}

void ChapterSelectScene::onTouchesEnded(const std::vector<engine::Touch>& touches) {
    if (!TakesInput() || touches.empty() || animating || !dragging) return;
    // Release() gets the full distance, without the clamp used while dragging, and chooses both
    // the front chapter and how long the snap takes.
    const auto snap = turntable.Release(touches.front().location.x - touchStart.x);
    TurnTo(snap.front, snap.duration, false);
}

// Finds the chapter by comparing the sender with each button's item; a sender that matches none
// changes no scene. It doesn't check the lock, but relies on closed chapters having a disabled
// menu.
void ChapterSelectScene::OnEnterChapter(engine::Ref* sender) {
    if (!TakesInput()) return;
    sound::PlayButtonSound();
    for (int chapter = 0; chapter < kTurntableChapters; ++chapter) {
        if (sender != kept.chapterButtons[chapter].item) continue;
        core::Game().chapter = chapter;
        LeaveFor(core::SceneCode::LevelSelect);
        return;
    }
}

void ChapterSelectScene::OnShop(engine::Ref*) {
    if (!TakesInput()) return;
    // Of the ways out of this page, only this one stops the music here.
    sound::StopMusic();
    sound::PlayButtonSound();
    LeaveFor(core::SceneCode::Shop);
}

void ChapterSelectScene::OnBack(engine::Ref*) {
    if (!TakesInput()) return;
    sound::PlayButtonSound();
    LeaveFor(core::SceneCode::MainMenu);
}

// Takes the same path as the back button, with its input check and sound.
void ChapterSelectScene::onBackKey() { OnBack(nullptr); }

// Page two holds the fourth chapter; without this way there, a player who left chapter 4's level
// select could never reach it again from the menus.
void ChapterSelectScene::OnOtherPage(engine::Ref*) {
    if (!TakesInput()) return;
    sound::PlayButtonSound();
    LeaveFor(core::SceneCode::ChapterSelectPageTwo);
}

// Can run twice, from onExit() and from the destructor: the second time the sprite is empty, so
// the texture isn't removed again. The check has to come before the reset, which clears the sprite
// it reads.
void ChapterSelectScene::ReleaseOwnedNodes() {
    // The shop button's picture is this scene's alone.
    if (kept.shopButton.sprite) engine::TextureCache::instance().removeTextureForKey(art::kFileShopButton);
    kept = {};
}

// Also drops a snap that is still running, so FinishSnap() has nothing more to complete. TurnTo()
// must not be called after this, since it uses the kept dot and buttons unchecked.
void ChapterSelectScene::onExit() {
    ReleaseOwnedNodes();
    unscheduleUpdate();
    engine::Layer::onExit();
}
