#include "play/PlayScene.h"
#include "core/SharedArt.h"

#include <iterator>
#include <string>

#include "core/GameState.h"
#include "engine/action/ActionInterval.h"
#include "engine/action/Animation.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/LabelAtlas.h"
#include "engine/scene/Menu.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteBatch.h"
#include "core/FrameAnimation.h"
#include "core/SceneNodes.h"
#include "core/SceneFlow.h"
#include "play/ScoreText.h"
#include "core/PlayLayout.h"
#include "art/ArtRegions.h"
#include "play/PlaySave.h"
#include "core/draw/PanelVeil.h"
#include "core/draw/AimLine.h"

namespace {
// Empty for a chapter picture that could not be loaded (the texture cache has reported it).
engine::Rect WholeTexture(engine::Texture* texture) {
    if (!texture) return {};
    return {0, 0, float(texture->pixelsWide()), float(texture->pixelsHigh())};
}

// An empty node the size of the design area, scaled about its centre.
engine::Node* NewCentredNode() {
    engine::Node* node = engine::Node::create();
    node->retain();
    node->setContentSize(engine::kDesignSize);
    node->setAnchorPoint({0.5f, 0.5f});
    node->setPosition(layout::kScreenCentre);
    return node;
}

engine::LabelAtlas* NewDigitLabel(const std::string& text, const art::DigitAtlas& digits) {
    engine::LabelAtlas* label = core::DigitLabel(text, digits);
    label->retain();
    return label;
}
}  // namespace

engine::Scene* PlayScene::scene() { return core::SceneWithLayer(PlayScene::create()); }

PlayScene* PlayScene::create() { return core::InitLayer(new PlayScene()); }

PlayScene::~PlayScene() {
    // A layer that never went through its exit still gives up what it holds.
    ReleaseSceneNodes();
}

bool PlayScene::init() {
    core::Game().isPaused = false;
    // The shared atlases are loaded by the main menu at start-up and by the way into play.
    if (!core::Art().hudAtlas || !core::Art().chapterBackground || !core::Art().playLight || !core::Art().objectAtlas) return false;
    engine::Texture* uiTexture = core::Art().hudAtlas->getTexture();

    backgroundRoot = NewCentredNode();
    addChild(backgroundRoot, layout::kZBackgroundRoot);
    backgroundSprite = engine::Sprite::createWithTexture(core::Art().chapterBackground->getTexture(),
                                                         WholeTexture(core::Art().chapterBackground->getTexture()));
    backgroundSprite->retain();
    backgroundSprite->setPosition(layout::kScreenCentre);
    backgroundRoot->addChild(backgroundSprite, layout::kZBackground);
    lightSprite = engine::Sprite::createWithTexture(core::Art().playLight->getTexture(),
                                                    WholeTexture(core::Art().playLight->getTexture()));
    lightSprite->retain();
    lightSprite->setPosition(layout::kScreenCentre);
    backgroundRoot->addChild(lightSprite, layout::kZLight);
    lightSprite->runAction(engine::RepeatForever::create(engine::RotateBy::create(layout::kLightTurnSeconds, 360)));

    uiBatch = engine::SpriteBatch::createWithTexture(uiTexture, layout::kUiBatchCapacity);
    uiBatch->retain();
    addChild(uiBatch, layout::kZUiBatch);
    steeringWheel.Build(uiBatch, layout::kZSteeringWheel, uiTexture, layout::kSteeringWheelCentre);

    core::AddButton(uiTexture, art::kHudRestartButton.rect, this, layout::kZHudButtons, layout::kRestartButtonPos,
                      hudButtons[0], &PlayScene::OnRestartOrPause);
    core::AddButton(uiTexture, art::kHudPauseButton.rect, this, layout::kZHudButtons, layout::kPauseButtonPos,
                      hudButtons[1], &PlayScene::OnRestartOrPause);
    core::AddButton(uiTexture, art::kHudPropButton.rect, this, layout::kZHudButtons, layout::kPropButtonPos,
                      hudButtons[2], &PlayScene::OnPropShot);
    propCountDigit = engine::Sprite::createWithTexture(uiTexture, art::FrameRect(art::kHudPropDigits, play::SaveProps()));
    propCountDigit->retain();
    propCountDigit->setColor({0, 0, 0});
    propCountDigit->setPosition(layout::kPropCountPos);
    hudButtons[2].sprite->addChild(propCountDigit, 1);

    coinIcon = core::KeptSprite(uiTexture, art::kHudCoinIcon.rect, layout::kCoinIconPos);
    uiBatch->addChild(coinIcon, layout::kZHudPictures);
    coinLabel = NewDigitLabel(std::to_string(play::SaveCoins()), art::kCoinDigits);
    coinLabel->setPosition(layout::kCoinLabelPos);
    addChild(coinLabel, layout::kZHudLabels);
    scoreCaption = core::KeptSprite(uiTexture, art::kHudScoreCaption.rect, layout::kScoreCaptionPos);
    uiBatch->addChild(scoreCaption, layout::kZHudPictures);
    scoreLabel = NewDigitLabel("0", art::kScoreDigits);
    scoreLabel->setPosition(layout::kScoreLabelPos);
    addChild(scoreLabel, layout::kZHudLabels);
    star.Build(uiBatch, layout::kZHudPictures, art::kHudStarUnlit.rect, art::kHudStarLit.rect, layout::kStarWidgetCentre);

    panel = PanelVeil::create();
    panel->retain();
    panel->setContentSize(engine::kDesignSize);
    panel->setAnchorPoint({0.5f, 0.5f});
    panel->setPosition(layout::kScreenCentre);
    panel->setVisible(false);
    addChild(panel, layout::kZPanel);

    struct PanelButton {
        Button& button;
        const engine::Rect& rect;
        engine::Vec2 position;
        void (PlayScene::*callback)(engine::Ref*);
    };
    const PanelButton panelButtons[] = {
        {btnShop, art::kHudShopButton.rect, layout::kShopButtonPos, &PlayScene::OnShop},
        {btnMainMenu, art::kHudMainMenuButton.rect, layout::kMainMenuButtonPos, &PlayScene::OnMainMenu},
        {btnContinue, art::kHudContinueButton.rect, layout::kContinueButtonPos, &PlayScene::OnContinue},
        {btnChooseLevel, art::kHudChooseLevelButton.rect, layout::kChooseLevelButtonPos, &PlayScene::OnChooseLevel},
        {btnNextLevel, art::kHudNextLevelButton.rect, layout::kNextLevelButtonPos, &PlayScene::OnNextLevel},
        {btnRetry, art::kHudRetryButton.rect, layout::kRetryButtonPos, &PlayScene::OnRetry},
    };
    for (const PanelButton& b : panelButtons) {
        core::AddButton(uiTexture, b.rect, this, layout::kZPanelButtons, b.position, b.button, b.callback);
        b.button.menu->setVisible(false);
        b.button.Retain();
    }

    playField = NewCentredNode();
    addChild(playField, layout::kZPlayField);
    objectBatch = engine::SpriteBatch::createWithTexture(core::Art().objectAtlas->getTexture(),
                                                         layout::kObjectBatchCapacity);
    objectBatch->retain();
    objectBatch->setContentSize(engine::kDesignSize);
    objectBatch->setAnchorPoint({0.5f, 0.5f});
    objectBatch->setPosition(layout::kScreenCentre);
    playField->addChild(objectBatch, layout::kZObjectBatch);
    aimLine = AimLine::create();
    aimLine->retain();
    aimLine->ScalePenWidth(core::Game().displayScale);
    aimLine->setVisible(false);
    playField->addChild(aimLine, layout::kZAimLine);

    const int cannonTag = play::SaveCannonTag();
    engine::Texture* cannonTexture = nullptr;
    if (cannonTag >= 0 && cannonTag < int(std::size(art::kFileCannon)))
        cannonTexture = engine::TextureCache::instance().addImage(art::kFileCannon[cannonTag]);
    cannon = cannonTexture ? engine::Sprite::createWithTexture(cannonTexture, art::kCannonRest.rect)
                           : engine::Sprite::create();
    cannon->retain();
    cannon->setPosition(layout::kCannonStartPos);
    playField->addChild(cannon, layout::kZCannon);
    if (cannonTexture)
        cannonFireAnim = core::FrameAnimation(cannonTexture, art::kCannonFiring.rect, art::kCannonFiring.frames,
                                           layout::kCannonFireFrameSeconds, 1, art::kCannonFiring.firstRowFrames,
                                           art::kCannonFiring.secondRowShifted);

    core::Game().logicTickMs = layout::kLogicTickMilliseconds;

    const engine::Rect* speedRects[3] = {&art::kHudSpeedX1.rect, &art::kHudSpeedX2.rect, &art::kHudSpeedX3.rect};
    void (PlayScene::*speedCallbacks[3])(engine::Ref*) = {&PlayScene::OnSpeedX1, &PlayScene::OnSpeedX2, &PlayScene::OnSpeedX3};
    for (int i = 0; i < 3; ++i)
        core::AddButton(uiTexture, *speedRects[i], this, layout::kZHudButtons, layout::kSpeedButtonPos,
                          speedButtons[i], speedCallbacks[i]);
    // Only the ×1 button is ever shown; the other speeds do not exist in the game.
    speedButtons[1].item->setVisible(false);
    speedButtons[2].item->setVisible(false);

    StartAmbientAndTrails();
    scheduleUpdate();

    core::AddBorderBands(this);
    return true;
}

void PlayScene::ReleaseSceneNodes() {
    auto drop = [](auto*& node) {
        if (node) node->release();
        node = nullptr;
    };
    drop(backgroundRoot);
    drop(playField);
    drop(aimLine);
    if (cannonFireAnim && cannon) cannon->stopAction(cannonFireAnim);
    drop(cannonFireAnim);
    if (cannon) {
        if (cannon->getTexture()) engine::TextureCache::instance().removeTexture(cannon->getTexture());
        cannon->removeFromParentAndCleanup(true);
        drop(cannon);
    }
    drop(smokeEmitter);
    drop(glowEmitter);
    RemoveHint();
    drop(backgroundSprite);
    drop(lightSprite);
    drop(uiBatch);
    drop(objectBatch);
    drop(coinIcon);
    drop(coinLabel);
    drop(scoreCaption);
    drop(scoreLabel);
    drop(ambientEmitter);
    drop(propCountDigit);
    star.Release();
    if (panel) {
        panel->removeAllChildrenWithCleanup(true);
        drop(panel);
    }
    for (Button* button : PanelButtons()) button->Release();
}
