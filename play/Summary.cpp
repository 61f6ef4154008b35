/*
 * Runs the panel over a level, from the decided outcome to the moment the panel goes away. Build
 * comes first, since nearly everything else uses the veil and button menus it makes. Decide only
 * sets flags; CountDown, called each frame, spends the delay, raises the veil and tells the caller
 * once to fill in the summary through BuildFrame and ShowButton. The pause menu uses the same veil
 * and frame. Raising the veil holds the level still, and Hide empties the veil and releases the
 * level.
 */
#include "play/Summary.h"

#include "art/ArtRegions.h"
#include "core/SceneNodes.h"
#include "core/Sound.h"
#include "engine/action/ActionInterval.h"
#include "engine/scene/LabelAtlas.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteBatch.h"

namespace play {

namespace {
constexpr int kPanelBatchCapacity = 20;
}  // namespace

std::string SummaryLevelText(core::LevelAddress at) {
    return std::to_string(at.chapter + 1) + "/" + std::to_string(at.level + 1);
}

void Summary::Build(engine::Layer* layer, engine::Texture* hudAtlas, const Handlers& handlers) {
    ui = hudAtlas;
    root = layer;
    veil = PanelVeil::create();
    // Design-sized and anchored by its middle at the screen centre, so its children can be placed
    // with the layout's screen positions.
    veil->setContentSize(engine::kDesignSize);
    veil->setAnchorPoint({0.5f, 0.5f});
    veil->setPosition(layout::kScreenCentre);
    veil->setVisible(false);
    layer->addChild(veil, layout::kZPanel);

    struct Placed {
        Button& button;
        const engine::Rect& rect;
        engine::Vec2 position;
        const core::ButtonHandler& handler;
    };
    // Each row refers to the member button itself, so AddButton fills in the member, whose menu
    // can then be hidden.
    const Placed buttons[] = {
        {shop, art::kHudShopButton.rect, layout::kShopButtonPos, handlers.shop},
        {mainMenu, art::kHudMainMenuButton.rect, layout::kMainMenuButtonPos, handlers.mainMenu},
        {resume, art::kHudContinueButton.rect, layout::kContinueButtonPos, handlers.resume},
        {chooseLevel, art::kHudChooseLevelButton.rect, layout::kChooseLevelButtonPos, handlers.chooseLevel},
        {nextLevel, art::kHudNextLevelButton.rect, layout::kNextLevelButtonPos, handlers.nextLevel},
        {retry, art::kHudRetryButton.rect, layout::kRetryButtonPos, handlers.retry},
    };
    for (const Placed& b : buttons) {
        core::AddButton(ui, b.rect, layer, layout::kZPanelButtons, b.position, b.button, b.handler);
        b.button.menu->setVisible(false);
    }
}

void Summary::Decide(bool won) {
    isLevelOver = true;
    isLevelWon = won;
}

bool Summary::CountDown(float dt) {
    if (!isLevelOver) return false;
    // The outcome is dropped, not postponed: with the flag cleared, later frames return false even
    // after the pause menu closes.
    if (veil->isVisible()) {
        isLevelOver = false;
        return false;
    }
    summaryDelay -= dt;
    // 1.8 s is 108 frames of 1/60 s, but 108 float subtractions leave a rounding rest above zero.
    if (summaryDelay > layout::kTimerRoundingSlack) return false;
    // Cleared so that true is returned for one frame only; isLevelWon stays for the caller to
    // read.
    isLevelOver = false;
    ShowVeil();
    return true;
}

engine::Sprite* Summary::AddPiece(engine::SpriteBatch* batch, const engine::Rect& rect, engine::Vec2 at, int z) {
    engine::Sprite* piece = engine::Sprite::createWithTexture(batch->getTexture(), rect);
    piece->setPosition(at);
    batch->addChild(piece, z);
    return piece;
}

void Summary::AddDigits(const std::string& text, const art::DigitAtlas& digits, engine::Vec2 at, int z) {
    engine::LabelAtlas* label = core::DigitLabel(text, digits);
    label->setPosition(at);
    veil->addChild(label, z);
}

// Hide removes the batch and title from the veil, so the returned pointers are for filling in the
// panel while it is up. The label position follows the shown number: level 8 reads "9" and takes
// the one-digit place, level 9 reads "10" and takes the two-digit one.
Summary::Frame Summary::BuildFrame(const engine::Rect& titleRect, int titleZ, int stars,
                                   std::optional<core::LevelAddress> level) {
    engine::SpriteBatch* batch = engine::SpriteBatch::createWithTexture(ui, kPanelBatchCapacity);
    veil->addChild(batch, layout::kZPanelBatch);
    AddPiece(batch, art::kHudPanelBackground.rect, layout::kScreenCentre, layout::kZPanelBackground);
    engine::Sprite* title = AddPiece(batch, titleRect, layout::kPanelTitlePos, titleZ);
    for (int i = 0; i < 3; ++i)
        AddPiece(batch, i < stars ? art::kHudPanelStarLit.rect : art::kHudPanelStarUnlit.rect, layout::kPanelStarPos[i],
                 layout::kZPanelPieces);
    // A level from outside the catalogue has no number to show.
    if (level)
        AddDigits(SummaryLevelText(*level), art::kLevelDigits,
                  level->level + 1 > 9 ? layout::kLevelLabelTwoDigitPos : layout::kLevelLabelPos,
                  layout::kZPanelLevelLabel);
    return {batch, title};
}

void Summary::OpenPauseMenu(int stars, std::optional<core::LevelAddress> level) {
    ShowVeil();
    BuildFrame(art::kHudPauseTitle.rect, layout::kZPanelPauseTitle, stars, level);
    for (PanelButton b : {PanelButton::Shop, PanelButton::MainMenu, PanelButton::Resume, PanelButton::ChooseLevel})
        ShowButton(b);
}

void Summary::ClosePauseMenu() {
    Hide();
    for (PanelButton b : {PanelButton::Shop, PanelButton::MainMenu, PanelButton::Resume, PanelButton::ChooseLevel})
        ButtonFor(b).menu->setVisible(false);
}

void Summary::ShowButton(PanelButton button) { ButtonFor(button).menu->setVisible(true); }

// Does not show the button. Resetting the scale and stopping the running action lets a repeated
// call start again from normal size; the pop itself lasts half a second.
void Summary::PopNextLevelButton(float delaySeconds) {
    engine::Menu* menu = nextLevel.menu;
    menu->setScale(1);
    menu->stopAllActions();
    menu->runAction(engine::Sequence::create({engine::DelayTime::create(delaySeconds), engine::ScaleTo::create(0.25f, 1.35f),
                                              engine::ScaleTo::create(0.25f, 1.0f)}));
}

void Summary::StopFanfare() {
    if (fanfareSoundId != 0) sound::StopEffect(fanfareSoundId);
    // Zero stands for no fanfare, so a second call does nothing.
    fanfareSoundId = 0;
}

void Summary::ShowVeil() {
    veil->setVisible(true);
    // The veil is itself a child of root, so the panel's own nodes are handed over along with it.
    standstill.Hold(root, {veil, shop.menu, mainMenu.menu, resume.menu, chooseLevel.menu, nextLevel.menu, retry.menu});
}

void Summary::Hide() {
    // Drops the old frame and its digits, so the next panel starts on an empty veil.
    veil->removeAllChildrenWithCleanup(true);
    veil->setVisible(false);
    if (root) standstill.Release(root);
}

void Summary::Reset() {
    StopFanfare();
    // CountDown leaves the delay spent and only this restores it; without it the next decided
    // level would show its summary on the first frame.
    summaryDelay = layout::kSummaryDelaySeconds;
    isLevelOver = false;
    isLevelWon = false;
    Hide();
    for (Button* b : {&shop, &mainMenu, &resume, &chooseLevel, &nextLevel, &retry}) b->menu->setVisible(false);
}

bool Summary::IsShown(PanelButton button) const {
    const Button& b = ButtonFor(button);
    // A button has no menu before Build and then counts as not shown.
    return b.menu && b.menu->isVisible();
}

Button& Summary::ButtonFor(PanelButton button) {
    // Casting const away is sound because this overload runs only on a non-const Summary.
    return const_cast<Button&>(static_cast<const Summary&>(*this).ButtonFor(button));
}

const Button& Summary::ButtonFor(PanelButton button) const {
    switch (button) {
        case PanelButton::Shop: return shop;
        case PanelButton::MainMenu: return mainMenu;
        case PanelButton::Resume: return resume;
        case PanelButton::ChooseLevel: return chooseLevel;
        case PanelButton::NextLevel: return nextLevel;
        case PanelButton::Retry: return retry;
    }
    // Reached only by a value outside the enum.
    return shop;
}

}  // namespace play
