/*
 * Runs the shop: it sells a prop and a cannon and lets the player choose the cannon in use. init
 * builds the panel and stacks the buttons of each row in one place, and ShowRowButtons decides
 * from the save which of them are visible. A buy handler passes a rule function to Purchase, which
 * runs it on the save, shows its notice, writes the save and refreshes the screen. Selecting or
 * deselecting calls its rule directly and refreshes the rows. OnBack chooses the next scene from
 * the origin given at creation.
 */
#include "menus/ShopScene.h"
#include "core/Sound.h"
#include "core/SharedArt.h"

#include <string>

#include "core/GameState.h"
#include "engine/action/ActionInterval.h"
#include "engine/platform/MessageBox.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/LabelAtlas.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteBatch.h"
#include "core/SaveNoticeLine.h"
#include "core/Saving.h"
#include "core/SceneNodes.h"
#include "progress/save/SaveGame.h"
#include "menus/ShopLayout.h"
#include "art/DigitAtlases.h"
#include "art/MenuRegions.h"
#include "art/ShopRegions.h"

namespace {


engine::ActionInterval* NewPulse() { return core::Pulse(kShopPulseScale, kShopPulseHalfSeconds); }

engine::Vec2 RowPosition(int row) { return {art::kShopCannonColumnX, art::kShopCannonRowY[row]}; }

}  // namespace

engine::Scene* ShopScene::scene(core::SceneCode origin, std::optional<core::LevelAddress> returnLevel) {
    return core::SceneWithLayer(create(origin, returnLevel));
}

ShopScene* ShopScene::create(core::SceneCode origin, std::optional<core::LevelAddress> returnLevel) {
    return core::InitLayer(new ShopScene(origin, returnLevel));
}

ShopScene::~ShopScene() { ReleaseOwnedNodes(); }

bool ShopScene::init() {
    // Made first, since the panel, the coin icon and the row buttons are cut from this batch's
    // texture, and BuildButtons reads it without a test.
    kept.batch = engine::SpriteBatch::create(art::kFileShopAtlas, kShopBatchCapacity);
    if (!kept.batch) return false;
    addChild(kept.batch, kShopZBatch);
    kept.background = core::CutSprite(kept.batch->getTexture(), art::kShopPanel.rect, art::kShopPanelCentre);
    kept.batch->addChild(kept.background, kShopZInBatch);

    BuildButtons();
    ShowRowButtons();

    kept.coinIcon = core::CutSprite(kept.batch->getTexture(), art::kShopCoinIcon.rect, kShopCoinIconPos);
    kept.batch->addChild(kept.coinIcon, kShopZInBatch);
    kept.coinLabel = core::DigitLabel(core::CoinCount(core::Save().GetCoins()), art::kShopCoinDigits);
    // The label is treated as optional: without it the shop still opens, and RefreshCoinLabel has
    // nothing to update.
    if (kept.coinLabel) {
        kept.coinLabel->setAnchorPoint({0, 0});
        kept.coinLabel->setPosition(kShopCoinLabelCorner);
        addChild(kept.coinLabel, kShopZCoinLabel);
    }

    core::AddButton(core::Art().menuAtlas->getTexture(), art::kMenuBackButton.rect, this, kShopZButtons,
                      kShopBackButtonPos, kept.backButton, &ShopScene::OnBack);
    ShowSaveNotice();
    scheduleUpdate();
    core::AddBorderBands(this);
    return true;
}

void ShopScene::BuildButtons() {
    engine::Texture* atlas = kept.batch->getTexture();
    core::AddButton(atlas, art::kShopBuyButton.rect, this, kShopZButtons, art::kShopPropButtonPos,
                      kept.propButton, &ShopScene::OnBuyProp);
    core::AddButton(atlas, art::kShopBuyButton.rect, this, kShopZButtons, RowPosition(0), kept.buyButton,
                      &ShopScene::OnBuyCannon);
    // In each row the select and deselect buttons share one position, and the first row holds the
    // buy button there too; ShowRowButtons hides those that do not apply.
    for (int row = 0; row < kShopRowCount; ++row) {
        core::AddButton(atlas, art::kShopUseButton.rect, this, kShopZButtons, RowPosition(row),
                          kept.selectButtons[row], &ShopScene::OnSelectCannon);
    }
    for (int row = 0; row < kShopRowCount; ++row) {
        core::AddButton(atlas, art::kShopInUseButton.rect, this, kShopZButtons, RowPosition(row),
                          kept.deselectButtons[row], &ShopScene::OnDeselectCannon);
    }
    kept.propButton.item->runAction(NewPulse());
    kept.buyButton.item->runAction(NewPulse());
}

void ShopScene::ShowRowButtons() {
    for (int row = 0; row < kShopRowCount; ++row) {
        // Rows count from 0 and cannons from kShopFirstRowCannon, so the sum names the cannon that
        // the row stands for.
        const ShopRowButtons shown = ShopRowState(core::Save(), kShopFirstRowCannon + row);
        // Only cannon 1 can be bought; its button sits in the first row.
        if (row == 0) kept.buyButton.menu->setVisible(shown.buy);
        kept.selectButtons[row].menu->setVisible(shown.select);
        kept.deselectButtons[row].menu->setVisible(shown.deselect);
    }
}

// Run again after a purchase, since writing the save can change whether there is anything to
// report.
void ShopScene::ShowSaveNotice() {
    kept.saveNotice = core::AddSaveNoticeLine(this, kShopSaveNoticePos, kShopSaveNoticeWidth, kShopZSaveNotice);
}

void ShopScene::RefreshCoinLabel() {
    if (kept.coinLabel) kept.coinLabel->setString(core::CoinCount(core::Save().GetCoins()));
}

// The sender must be a menu item, as it is cast without a check; both callers first compare it
// with their own button's item.
void ShopScene::Purchase(engine::Ref* sender, ShopNotice (*rule)(SaveGame&)) {
    // The pressed offer starts its breathing again from the beginning.
    auto* item = static_cast<engine::MenuItemLabel*>(sender);
    // Without the stop, each press would add another pulse on top of the one already running.
    item->stopAllActions();
    item->runAction(NewPulse());
    sound::PlayButtonSound();
    // The rule changes the save before the coins are read again, so the label is up to date when
    // the message opens.
    const ShopNotice notice = rule(core::Save());
    RefreshCoinLabel();
    engine::messageBox(notice.text, notice.title);
    core::WriteSave();  // a purchase is a save point
    ShowRowButtons();
    ShowSaveNotice();
}

void ShopScene::OnBuyProp(engine::Ref* sender) {
    if (TakesInput() && sender == kept.propButton.item) Purchase(sender, &ShopBuyProp);
}

void ShopScene::OnBuyCannon(engine::Ref* sender) {
    if (TakesInput() && sender == kept.buyButton.item) Purchase(sender, &ShopBuyCannon);
}

void ShopScene::OnSelectCannon(engine::Ref* sender) {
    if (!TakesInput()) return;
    // The rows share this handler, so the sender is matched against each row's item to find its
    // cannon; a sender that matches none changes nothing and makes no sound.
    for (int row = 0; row < kShopRowCount; ++row) {
        if (sender != kept.selectButtons[row].item) continue;
        sound::PlayButtonSound();
        ShopSelectCannon(core::Save(), kShopFirstRowCannon + row);
        ShowRowButtons();
        return;
    }
}

void ShopScene::OnDeselectCannon(engine::Ref* sender) {
    if (!TakesInput()) return;
    // The rule takes no cannon number, so the loop only confirms that the sender is one of the
    // deselect buttons.
    for (const Button& button : kept.deselectButtons) {
        if (sender != button.item) continue;
        sound::PlayButtonSound();
        ShopDeselectCannon(core::Save());
        ShowRowButtons();
        return;
    }
}

void ShopScene::OnBack(engine::Ref*) {
    if (!TakesInput()) return;
    sound::PlayButtonSound();
    if (origin == core::SceneCode::ChapterSelect) {
        LeaveFor(core::SceneCode::ChapterSelect);
    } else if (origin == core::SceneCode::Play) {
        // The play scene builds the level it was opened from afresh; a level from outside the
        // catalogue cannot be made again by its address, so the shop leads on to the chapters.
        if (returnLevel)
            LeaveFor(core::SceneCode::Play, core::kSceneFadeSeconds, returnLevel);
        else
            LeaveForChapterSelect();
    }
}

void ShopScene::onBackKey() { OnBack(nullptr); }

// Called from both onExit and the destructor; a second call finds kept already empty and has
// nothing left to release.
void ShopScene::ReleaseOwnedNodes() {
    kept = {};
}

void ShopScene::onExit() {
    ReleaseOwnedNodes();
    engine::TextureCache::instance().removeTextureForKey(art::kFileShopAtlas);
    // Tests the scene state rather than origin, so the menu tune starts only when that state names
    // the first chapter select page.
    if (core::Game().sceneState == core::SceneCode::ChapterSelect) sound::PlayMenuMusic();
    unscheduleUpdate();
    engine::Layer::onExit();
}
