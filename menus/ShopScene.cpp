#include "menus/ShopScene.h"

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
#include "menus/ChapterSelectScene.h"
#include "core/SceneNodes.h"
#include "play/PlayScene.h"
#include "progress/save/SaveGame.h"
#include "menus/ShopLayout.h"
#include "art/DigitAtlases.h"
#include "art/MenuRegions.h"
#include "art/ShopRegions.h"

namespace {


engine::ActionInterval* NewPulse() { return EX_Pulse(kShopPulseScale, kShopPulseHalfSeconds); }

engine::Vec2 RowPosition(int row) { return {art::kShopCannonColumnX, art::kShopCannonRowY[row]}; }

}  // namespace

engine::Scene* CShopScene::scene(int const& origin) { return EX_SceneWithLayer(create(origin)); }

CShopScene* CShopScene::create(int origin) { return EX_InitLayer(new CShopScene(origin)); }

CShopScene::~CShopScene() { ReleaseOwnedNodes(); }

bool CShopScene::init() {
    batch = engine::SpriteBatch::create(art::kFileShopAtlas, kShopBatchCapacity);
    if (!batch) return false;
    batch->retain();
    addChild(batch, kShopZBatch);
    background = EX_KeptSprite(batch->getTexture(), art::kShopPanel.rect, art::kShopPanelCentre);
    batch->addChild(background, kShopZInBatch);

    BuildButtons();
    updataShowbutton();

    coinIcon = EX_KeptSprite(batch->getTexture(), art::kShopCoinIcon.rect, kShopCoinIconPos);
    batch->addChild(coinIcon, kShopZInBatch);
    coinLabel = EX_DigitLabel(std::to_string(EX_SaveRecord().SAVE_GetMoney()), art::kShopCoinDigits);
    if (coinLabel) {
        coinLabel->retain();
        coinLabel->setAnchorPoint({0, 0});
        coinLabel->setPosition(kShopCoinLabelCorner);
        addChild(coinLabel, kShopZCoinLabel);
    }

    EX_Menu_load_init(EX_SpriteBatch_UI_1->getTexture(), art::kMenuBackButton.rect, this, kShopZButtons,
                      kShopBackButtonPos, backButton, &CShopScene::Callback_Back);
    backButton.Retain_vok();
    scheduleUpdate();
    EX_AddBorderBands(this);
    return true;
}

void CShopScene::BuildButtons() {
    engine::Texture* atlas = batch->getTexture();
    EX_Menu_load_init(atlas, art::kShopBuyButton.rect, this, kShopZButtons, art::kShopPropButtonPos,
                      propButton, &CShopScene::Callback_Manipulation);
    EX_Menu_load_init(atlas, art::kShopBuyButton.rect, this, kShopZButtons, RowPosition(0), buyButton,
                      &CShopScene::Callback_Right);
    for (int row = 0; row < kShopRowCount; ++row) {
        EX_Menu_load_init(atlas, art::kShopUseButton.rect, this, kShopZButtons, RowPosition(row),
                          selectButtons[row], &CShopScene::Callback_USE);
    }
    for (int row = 0; row < kShopRowCount; ++row) {
        EX_Menu_load_init(atlas, art::kShopInUseButton.rect, this, kShopZButtons, RowPosition(row),
                          deselectButtons[row], &CShopScene::Callback_OFF);
    }
    propButton.item->runAction(NewPulse());
    buyButton.item->runAction(NewPulse());

    propButton.Retain_vok();
    buyButton.Retain_vok();
    for (int row = 0; row < kShopRowCount; ++row) {
        selectButtons[row].Retain_vok();
        deselectButtons[row].Retain_vok();
    }
}

void CShopScene::updataShowbutton() {
    for (int row = 0; row < kShopRowCount; ++row) {
        const ShopRowButtons shown = ShopRowState(EX_SaveRecord(), kShopFirstRowCannon + row);
        // Only cannon 1 can be bought; its button sits in the first row.
        if (row == 0) buyButton.menu->setVisible(shown.buy);
        selectButtons[row].menu->setVisible(shown.select);
        deselectButtons[row].menu->setVisible(shown.deselect);
    }
}

void CShopScene::RefreshCoinLabel() {
    if (coinLabel) coinLabel->setString(std::to_string(EX_SaveRecord().SAVE_GetMoney()));
}

void CShopScene::Purchase(engine::Ref* sender, ShopNotice (*rule)(CMySave&)) {
    // The pressed offer starts its breathing again from the beginning.
    auto* item = static_cast<engine::MenuItemLabel*>(sender);
    item->stopAllActions();
    item->runAction(NewPulse());
    EX_PlayButtonSound();
    const ShopNotice notice = rule(EX_SaveRecord());
    RefreshCoinLabel();
    engine::messageBox(notice.text, notice.title);
    updataShowbutton();
}

void CShopScene::Callback_Manipulation(engine::Ref* sender) {
    if (TakesInput() && sender == propButton.item) Purchase(sender, &ShopBuyProp);
}

void CShopScene::Callback_Right(engine::Ref* sender) {
    if (TakesInput() && sender == buyButton.item) Purchase(sender, &ShopBuyCannon);
}

void CShopScene::Callback_USE(engine::Ref* sender) {
    if (!TakesInput()) return;
    for (int row = 0; row < kShopRowCount; ++row) {
        if (sender != selectButtons[row].item) continue;
        EX_PlayButtonSound();
        ShopSelectCannon(EX_SaveRecord(), kShopFirstRowCannon + row);
        updataShowbutton();
        return;
    }
}

void CShopScene::Callback_OFF(engine::Ref* sender) {
    if (!TakesInput()) return;
    for (const LTButton& button : deselectButtons) {
        if (sender != button.item) continue;
        EX_PlayButtonSound();
        ShopDeselectCannon(EX_SaveRecord());
        updataShowbutton();
        return;
    }
}

void CShopScene::Callback_Back(engine::Ref*) {
    if (!TakesInput()) return;
    EX_PlayButtonSound();
    if (origin == EX_Scene_Chapters) {
        LeaveFor(EX_Scene_Chapters, &ChaptersScene::scene);
    } else if (origin == EX_Scene_Play) {
        // The play scene builds the current level afresh.
        LeaveFor(EX_Scene_Play, &CGame::scene);
    }
}

void CShopScene::onBackKey() { Callback_Back(nullptr); }

void CShopScene::ReleaseOwnedNodes() {
    EX_Drop(background);
    EX_Drop(coinIcon);
    EX_Drop(coinLabel);
    propButton.Button_Free();
    buyButton.Button_Free();
    for (int row = 0; row < kShopRowCount; ++row) {
        selectButtons[row].Button_Free();
        deselectButtons[row].Button_Free();
    }
    backButton.Button_Free();
    EX_Drop(batch);
}

void CShopScene::onExit() {
    ReleaseOwnedNodes();
    engine::TextureCache::instance().removeTextureForKey(art::kFileShopAtlas);
    if (EX_SceneState_int == EX_Scene_Chapters) EX_PlayMenuMusic();
    unscheduleUpdate();
    engine::Layer::onExit();
}
