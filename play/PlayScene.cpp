/*
 * Builds the play scene's fixed stage and gives it up again. init creates what does not depend on
 * the level's objects: the background, HUD, hidden panel buttons, play field, aim line and cannon,
 * kept in the parts field, aim, hud and panels. The background and the play field hang from
 * separate centred roots, so each can be scaled without moving the HUD, which belongs to the scene
 * itself. Roots and batches must exist before anything is added to them, which fixes much of the
 * order in init. ReleaseSceneNodes empties the parts.
 */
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
#include "core/draw/ShotTrail.h"

namespace {
// Empty for a chapter picture that could not be loaded (the texture cache has reported it).
engine::Rect WholeTexture(engine::Texture* texture) {
    if (!texture) return {};
    return {0, 0, float(texture->unitsWide()), float(texture->unitsHigh())};
}

// An empty node the size of the design area, scaled about its centre.
engine::Node* NewCentredNode() {
    // The content size gives the 0.5 anchor its meaning: on a node of zero size the anchor would
    // fall on the node's origin, and scaling would pivot there instead of at the centre.
    engine::Node* node = engine::Node::create();
    node->setContentSize(engine::kDesignSize);
    node->setAnchorPoint({0.5f, 0.5f});
    node->setPosition(layout::kScreenCentre);
    return node;
}

}  // namespace

engine::Scene* PlayScene::scene() { return core::SceneWithLayer(PlayScene::create()); }

PlayScene* PlayScene::create() { return core::InitLayer(new PlayScene()); }

PlayScene::~PlayScene() {
    // A layer that never went through its exit still gives up what it holds, while it is whole.
    ReleaseSceneNodes();
}

bool PlayScene::init() {
    // Cleared first, so that a pause left set in the shared game state does not carry over into
    // this scene.
    core::Game().isPaused = false;
    // The shared atlases are loaded by the main menu at start-up and by the way into play.
    if (!core::Art().hudAtlas || !core::Art().chapterBackground || !core::Art().playLight || !core::Art().objectAtlas) return false;
    // The four atlases were tested before any child was added, so a failed init leaves no
    // half-built stage. This one texture serves the HUD pictures, the steering wheel and the
    // buttons.
    engine::Texture* uiTexture = core::Art().hudAtlas->getTexture();

    field.backgroundRoot = NewCentredNode();
    addChild(field.backgroundRoot, layout::kZBackgroundRoot);
    field.background = engine::Sprite::createWithTexture(core::Art().chapterBackground->getTexture(),
                                                         WholeTexture(core::Art().chapterBackground->getTexture()));
    field.background->setPosition(layout::kScreenCentre);
    field.backgroundRoot->addChild(field.background, layout::kZBackground);
    field.light = engine::Sprite::createWithTexture(core::Art().playLight->getTexture(),
                                                    WholeTexture(core::Art().playLight->getTexture()));
    field.light->setPosition(layout::kScreenCentre);
    field.backgroundRoot->addChild(field.light, layout::kZLight);
    // A full 360 degrees per round ends where it began, so the endless repeat shows no jump.
    field.light->runAction(engine::RepeatForever::create(engine::RotateBy::create(layout::kLightTurnSeconds, 360)));

    // A batch draws its children from a single texture, so only sprites cut from uiTexture may go
    // in. The number labels use digit atlases of their own and are added to the scene instead.
    field.ui = engine::SpriteBatch::createWithTexture(uiTexture, layout::kUiBatchCapacity);
    addChild(field.ui, layout::kZUiBatch);
    aim.steeringWheel.Build(field.ui, layout::kZSteeringWheel, uiTexture, layout::kSteeringWheelCentre);

    core::AddButton(uiTexture, art::kHudRestartButton.rect, this, layout::kZHudButtons, layout::kRestartButtonPos,
                      hud.restart, &PlayScene::OnRestartOrPause);
    core::AddButton(uiTexture, art::kHudPauseButton.rect, this, layout::kZHudButtons, layout::kPauseButtonPos,
                      hud.pause, &PlayScene::OnRestartOrPause);
    core::AddButton(uiTexture, art::kHudPropButton.rect, this, layout::kZHudButtons, layout::kPropButtonPos,
                      hud.prop, &PlayScene::OnPropShot);
    // The number of props serves directly as the frame number in the digit strip, so one picture
    // shows the count.
    hud.propCount = engine::Sprite::createWithTexture(uiTexture, art::FrameRect(art::kHudPropDigits, play::SaveProps()));
    hud.propCount->setColor({0, 0, 0});
    hud.propCount->setPosition(layout::kPropCountPos);
    // As a child of the button's sprite the digit moves and hides with it, and its position is
    // measured from that sprite, not from the screen.
    hud.prop.sprite->addChild(hud.propCount, 1);

    hud.coinIcon = core::CutSprite(uiTexture, art::kHudCoinIcon.rect, layout::kCoinIconPos);
    field.ui->addChild(hud.coinIcon, layout::kZHudPictures);
    hud.coinLabel = core::DigitLabel(core::CoinCount(play::SaveCoins()), art::kCoinDigits);
    hud.coinLabel->setPosition(layout::kCoinLabelPos);
    addChild(hud.coinLabel, layout::kZHudLabels);
    hud.scoreCaption = core::CutSprite(uiTexture, art::kHudScoreCaption.rect, layout::kScoreCaptionPos);
    field.ui->addChild(hud.scoreCaption, layout::kZHudPictures);
    hud.scoreLabel = core::DigitLabel("0", art::kScoreDigits);
    hud.scoreLabel->setPosition(layout::kScoreLabelPos);
    addChild(hud.scoreLabel, layout::kZHudLabels);
    BuildLevelNumber();
    hud.starWidget.Build(field.ui, layout::kZHudPictures, art::kHudStarUnlit.rect, art::kHudStarLit.rect, layout::kStarWidgetCentre);

    panels.veil = PanelVeil::create();
    panels.veil->setContentSize(engine::kDesignSize);
    panels.veil->setAnchorPoint({0.5f, 0.5f});
    panels.veil->setPosition(layout::kScreenCentre);
    panels.veil->setVisible(false);
    addChild(panels.veil, layout::kZPanel);

    // One row per panel button. The first member refers to the Button in panels that AddButton
    // fills in, so a row writes through to the scene's own state.
    struct PanelButton {
        Button& button;
        const engine::Rect& rect;
        engine::Vec2 position;
        void (PlayScene::*callback)(engine::Ref*);
    };
    const PanelButton panelButtons[] = {
        {panels.shop, art::kHudShopButton.rect, layout::kShopButtonPos, &PlayScene::OnShop},
        {panels.mainMenu, art::kHudMainMenuButton.rect, layout::kMainMenuButtonPos, &PlayScene::OnMainMenu},
        {panels.resume, art::kHudContinueButton.rect, layout::kContinueButtonPos, &PlayScene::OnContinue},
        {panels.chooseLevel, art::kHudChooseLevelButton.rect, layout::kChooseLevelButtonPos, &PlayScene::OnChooseLevel},
        {panels.nextLevel, art::kHudNextLevelButton.rect, layout::kNextLevelButtonPos, &PlayScene::OnNextLevel},
        {panels.retry, art::kHudRetryButton.rect, layout::kRetryButtonPos, &PlayScene::OnRetry},
    };
    // The buttons are created once and start hidden. AddButton has to run first, since it supplies
    // the menu that is then hidden.
    for (const PanelButton& b : panelButtons) {
        core::AddButton(uiTexture, b.rect, this, layout::kZPanelButtons, b.position, b.button, b.callback);
        b.button.menu->setVisible(false);
    }

    field.playField = NewCentredNode();
    addChild(field.playField, layout::kZPlayField);
    // This trail holds the previous attempt's path and is made here with the stage. The live one,
    // field.trail, is not created in init, so code that uses it must allow for null.
    field.lastTrail = ShotTrail::create();
    field.lastTrail->ScalePenWidth(core::Game().displayScale);
    field.lastTrail->SetLook(layout::kLastTrailColour, layout::kLastTrailPenScale);
    field.playField->addChild(field.lastTrail, layout::kZLastTrail);
    // The batch is the size of the design area and centred like its parent, so object positions
    // are in design units and scale with the play field.
    field.objects = engine::SpriteBatch::createWithTexture(core::Art().objectAtlas->getTexture(),
                                                         layout::kObjectBatchCapacity);
    field.objects->setContentSize(engine::kDesignSize);
    field.objects->setAnchorPoint({0.5f, 0.5f});
    field.objects->setPosition(layout::kScreenCentre);
    field.playField->addChild(field.objects, layout::kZObjectBatch);
    aim.aimLine = AimLine::create();
    aim.aimLine->ScalePenWidth(core::Game().displayScale);
    aim.aimLine->setVisible(false);
    field.playField->addChild(aim.aimLine, layout::kZAimLine);
    // Needs field.playField, to which it adds its nodes, so it cannot move above the creation of
    // that root.
    BuildAimGuides();

    // The tag comes from the save and is checked before it is used as an index into kCannons. If
    // the tag is unknown or the picture does not load, cannonTexture stays null: the cannon
    // becomes an empty sprite that can still be placed and turned, and no firing animation is
    // built.
    const int cannonTag = play::SaveCannonTag();
    engine::Texture* cannonTexture = nullptr;
    if (art::IsCannonTag(cannonTag))
        cannonTexture = engine::TextureCache::instance().addImage(art::kCannons[cannonTag].file);
    aim.cannon = cannonTexture ? engine::Sprite::createWithTexture(cannonTexture, art::kCannonRest.rect)
                           : engine::Sprite::create();
    aim.cannon->setPosition(layout::kCannonStartPos);
    field.playField->addChild(aim.cannon, layout::kZCannon);
    if (cannonTexture)
        aim.cannonFiring = core::FrameAnimation(cannonTexture, art::kCannonFiring.rect, art::kCannonFiring.frames,
                                           layout::kCannonFireFrameSeconds, 1, art::kCannonFiring.firstRowFrames,
                                           art::kCannonFiring.secondRowShifted);

    // Entry i of both arrays and of hud.speeds belongs to speed i + 1. The three buttons share one
    // position, so they lie on top of each other, and SetSpeed is called once all three exist.
    const engine::Rect* speedRects[3] = {&art::kHudSpeedX1.rect, &art::kHudSpeedX2.rect, &art::kHudSpeedX3.rect};
    void (PlayScene::*speedCallbacks[3])(engine::Ref*) = {&PlayScene::OnSpeedX1, &PlayScene::OnSpeedX2, &PlayScene::OnSpeedX3};
    for (int i = 0; i < 3; ++i)
        core::AddButton(uiTexture, *speedRects[i], this, layout::kZHudButtons, layout::kSpeedButtonPos,
                          hud.speeds[i], speedCallbacks[i]);
    SetSpeed(1);

    StartAmbientAndTrails();
    // Left until the nodes are in place, because from here update can run each frame and expects
    // them.
    scheduleUpdate();

    core::AddBorderBands(this);
    return true;
}

// The cannon's texture is looked up through its sprite, so it must go before aim is reset. A
// cannon without a picture has no texture to remove. After the resets a second call, from the
// destructor after an exit, finds no cannon and nothing left to give up.
void PlayScene::ReleaseSceneNodes() {
    // The cannon's picture is this scene's alone (the chosen cannon's strip).
    if (aim.cannon && aim.cannon->getTexture()) engine::TextureCache::instance().removeTexture(aim.cannon->getTexture());
    effects = {};
    aim = {};
    hud = {};
    panels = {};
    field = {};
}
