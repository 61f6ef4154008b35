#include "play/PlayScene.h"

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
engine::Rect WholeTexture(engine::Texture* texture) {
    return {0, 0, float(texture->pixelsWide()), float(texture->pixelsHigh())};
}

// An empty node the size of the design area, scaled about its centre.
engine::Node* NewCentredNode() {
    engine::Node* node = engine::Node::create();
    node->retain();
    node->setContentSize(engine::kDesignSize);
    node->setAnchorPoint({0.5f, 0.5f});
    node->setPosition(play::kScreenCentre);
    return node;
}

engine::LabelAtlas* NewDigitLabel(const std::string& text, const art::DigitAtlas& digits) {
    engine::LabelAtlas* label = EX_DigitLabel(text, digits);
    label->retain();
    return label;
}
}  // namespace

engine::Scene* CGame::scene() { return EX_SceneWithLayer(CGame::create()); }

CGame* CGame::create() { return EX_InitLayer(new CGame()); }

CGame::~CGame() {
    // A layer that never went through its exit still gives up what it holds.
    ReleaseSceneNodes();
}

bool CGame::init() {
    EX_isPause = false;
    // The shared atlases are loaded by the main menu at start-up and by the way into play.
    if (!EX_SpriteBatch_UI_2 || !EX_Sprite_Game_B || !EX_Sprite_Game_light || !EX_SpriteBatch_object) return false;
    engine::Texture* uiTexture = EX_SpriteBatch_UI_2->getTexture();

    backgroundRoot = NewCentredNode();
    addChild(backgroundRoot, play::kZBackgroundRoot);
    backgroundSprite = engine::Sprite::createWithTexture(EX_Sprite_Game_B->getTexture(),
                                                         WholeTexture(EX_Sprite_Game_B->getTexture()));
    backgroundSprite->retain();
    backgroundSprite->setPosition(play::kScreenCentre);
    backgroundRoot->addChild(backgroundSprite, play::kZBackground);
    lightSprite = engine::Sprite::createWithTexture(EX_Sprite_Game_light->getTexture(),
                                                    WholeTexture(EX_Sprite_Game_light->getTexture()));
    lightSprite->retain();
    lightSprite->setPosition(play::kScreenCentre);
    backgroundRoot->addChild(lightSprite, play::kZLight);
    lightSprite->runAction(engine::RepeatForever::create(engine::RotateBy::create(play::kLightTurnSeconds, 360)));

    uiBatch = engine::SpriteBatch::createWithTexture(uiTexture, play::kUiBatchCapacity);
    uiBatch->retain();
    addChild(uiBatch, play::kZUiBatch);
    steeringWheel.InitTexture(uiBatch, play::kZSteeringWheel, uiTexture, play::kSteeringWheelCentre);

    EX_Menu_load_init(uiTexture, art::kHudRestartButton.rect, this, play::kZHudButtons, play::kRestartButtonPos,
                      hudButtons[0], &CGame::Callback_pauseAndinit);
    EX_Menu_load_init(uiTexture, art::kHudPauseButton.rect, this, play::kZHudButtons, play::kPauseButtonPos,
                      hudButtons[1], &CGame::Callback_pauseAndinit);
    EX_Menu_load_init(uiTexture, art::kHudPropButton.rect, this, play::kZHudButtons, play::kPropButtonPos,
                      hudButtons[2], &CGame::Callback_ManipulationButton);
    propCountDigit = engine::Sprite::createWithTexture(uiTexture, art::FrameRect(art::kHudPropDigits, play::SaveProps()));
    propCountDigit->retain();
    propCountDigit->setColor({0, 0, 0});
    propCountDigit->setPosition(play::kPropCountPos);
    hudButtons[2].sprite->addChild(propCountDigit, 1);

    coinIcon = EX_KeptSprite(uiTexture, art::kHudCoinIcon.rect, play::kCoinIconPos);
    uiBatch->addChild(coinIcon, play::kZHudPictures);
    coinLabel = NewDigitLabel(std::to_string(play::SaveCoins()), art::kCoinDigits);
    coinLabel->setPosition(play::kCoinLabelPos);
    addChild(coinLabel, play::kZHudLabels);
    scoreCaption = EX_KeptSprite(uiTexture, art::kHudScoreCaption.rect, play::kScoreCaptionPos);
    uiBatch->addChild(scoreCaption, play::kZHudPictures);
    scoreLabel = NewDigitLabel("0", art::kScoreDigits);
    scoreLabel->setPosition(play::kScoreLabelPos);
    addChild(scoreLabel, play::kZHudLabels);
    star.loadinit(uiBatch, play::kZHudPictures, art::kHudStarUnlit.rect, art::kHudStarLit.rect, play::kStarWidgetCentre);

    summaryNode = CVOKSummary::create();
    summaryNode->retain();
    summaryNode->setContentSize(engine::kDesignSize);
    summaryNode->setAnchorPoint({0.5f, 0.5f});
    summaryNode->setPosition(play::kScreenCentre);
    summaryNode->setVisible(false);
    addChild(summaryNode, play::kZPanel);

    struct PanelButton {
        LTButton& button;
        const engine::Rect& rect;
        engine::Vec2 position;
        void (CGame::*callback)(engine::Ref*);
    };
    const PanelButton panelButtons[] = {
        {btnShop, art::kHudShopButton.rect, play::kShopButtonPos, &CGame::Callback_Shop},
        {btnMainMenu, art::kHudMainMenuButton.rect, play::kMainMenuButtonPos, &CGame::Callback_MainMenu},
        {btnContinue, art::kHudContinueButton.rect, play::kContinueButtonPos, &CGame::Callback_Continue},
        {btnChooseLevel, art::kHudChooseLevelButton.rect, play::kChooseLevelButtonPos, &CGame::Callback_ChooseLevel},
        {btnNextLevel, art::kHudNextLevelButton.rect, play::kNextLevelButtonPos, &CGame::Callback_NextLevel},
        {btnRetry, art::kHudRetryButton.rect, play::kRetryButtonPos, &CGame::Callback_Retry},
    };
    for (const PanelButton& b : panelButtons) {
        EX_Menu_load_init(uiTexture, b.rect, this, play::kZPanelButtons, b.position, b.button, b.callback);
        b.button.menu->setVisible(false);
        b.button.Retain_vok();
    }

    playField = NewCentredNode();
    addChild(playField, play::kZPlayField);
    objectBatch = engine::SpriteBatch::createWithTexture(EX_SpriteBatch_object->getTexture(),
                                                         play::kObjectBatchCapacity);
    objectBatch->retain();
    objectBatch->setContentSize(engine::kDesignSize);
    objectBatch->setAnchorPoint({0.5f, 0.5f});
    objectBatch->setPosition(play::kScreenCentre);
    playField->addChild(objectBatch, play::kZObjectBatch);
    aimLine = MYDrawline::create();
    aimLine->retain();
    aimLine->SetPenW_pr(EX_Proportion_C);
    aimLine->setVisible(false);
    playField->addChild(aimLine, play::kZAimLine);

    const int cannonTag = play::SaveCannonTag();
    engine::Texture* cannonTexture = nullptr;
    if (cannonTag >= 0 && cannonTag < int(std::size(art::kFileCannon)))
        cannonTexture = engine::TextureCache::instance().addImage(art::kFileCannon[cannonTag]);
    cannon = cannonTexture ? engine::Sprite::createWithTexture(cannonTexture, art::kCannonRest.rect)
                           : engine::Sprite::create();
    cannon->retain();
    cannon->setPosition(play::kCannonStartPos);
    playField->addChild(cannon, play::kZCannon);
    if (cannonTexture)
        cannonFireAnim = EX_FrameAnimation(cannonTexture, art::kCannonFiring.rect, art::kCannonFiring.frames,
                                           play::kCannonFireFrameSeconds, 1, art::kCannonFiring.firstRowFrames,
                                           art::kCannonFiring.secondRowShifted);

    const engine::Rect* speedRects[3] = {&art::kHudSpeedX1.rect, &art::kHudSpeedX2.rect, &art::kHudSpeedX3.rect};
    void (CGame::*speedCallbacks[3])(engine::Ref*) = {&CGame::SpeedX1, &CGame::SpeedX2, &CGame::SpeedX3};
    for (int i = 0; i < 3; ++i)
        EX_Menu_load_init(uiTexture, *speedRects[i], this, play::kZHudButtons, play::kSpeedButtonPos,
                          speedButtons[i], speedCallbacks[i]);
    SetSpeed(1);

    init_Emitter();
    scheduleUpdate();

    EX_AddBorderBands(this);
    return true;
}

void CGame::ReleaseSceneNodes() {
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
    star.Free_Star();
    if (summaryNode) {
        summaryNode->removeAllChildrenWithCleanup(true);
        drop(summaryNode);
    }
    for (LTButton* button : PanelButtons()) button->Button_Free();
}
