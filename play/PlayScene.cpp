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
    engine::Node* node = engine::Node::create();
    node->setContentSize(engine::kDesignSize);
    node->setAnchorPoint({0.5f, 0.5f});
    node->setPosition(layout::kScreenCentre);
    return node;
}

}  // namespace

engine::Scene* PlayScene::scene(play::PlayedLevel level) { return core::SceneWithLayer(create(std::move(level))); }

PlayScene* PlayScene::create(play::PlayedLevel level) { return core::InitLayer(new PlayScene(std::move(level))); }

PlayScene::~PlayScene() {
    // A layer that never went through its exit still gives up what it holds, while it is whole.
    ReleaseSceneNodes();
}

bool PlayScene::init() {
    core::Game().isPaused = false;
    // The shared atlases are loaded by the main menu at start-up and by the way into play.
    if (!core::Art().hudAtlas || !core::Art().chapterBackground || !core::Art().playLight || !core::Art().objectAtlas) return false;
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
    field.light->runAction(engine::RepeatForever::create(engine::RotateBy::create(layout::kLightTurnSeconds, 360)));

    field.ui = engine::SpriteBatch::createWithTexture(uiTexture, layout::kUiBatchCapacity);
    addChild(field.ui, layout::kZUiBatch);
    aim.BuildWheel(field.ui);

    const play::Hud::Handlers hudHandlers{[this](engine::Ref* sender) { OnRestart(sender); },
                                          [this](engine::Ref* sender) { OnPause(sender); },
                                          [this](engine::Ref* sender) { OnPropShot(sender); },
                                          [this](engine::Ref* sender) { OnNextSpeed(sender); }};
    hud.Build(this, field.ui, hudHandlers);

    summary.Build(this, uiTexture, {[this](engine::Ref* sender) { OnShop(sender); },
                                    [this](engine::Ref* sender) { OnMainMenu(sender); },
                                    [this](engine::Ref* sender) { OnContinue(sender); },
                                    [this](engine::Ref* sender) { OnChooseLevel(sender); },
                                    [this](engine::Ref* sender) { OnNextLevel(sender); },
                                    [this](engine::Ref* sender) { OnRetry(sender); }});

    field.playField = NewCentredNode();
    addChild(field.playField, layout::kZPlayField);
    camera.Build(field.backgroundRoot, field.playField);
    field.lastTrail = ShotTrail::create();
    field.lastTrail->ScalePenWidth(core::Game().displayScale);
    field.lastTrail->SetLook(layout::kLastTrailColour, layout::kLastTrailPenScale);
    field.playField->addChild(field.lastTrail, layout::kZLastTrail);
    field.objects = engine::SpriteBatch::createWithTexture(core::Art().objectAtlas->getTexture(),
                                                         layout::kObjectBatchCapacity);
    field.objects->setContentSize(engine::kDesignSize);
    field.objects->setAnchorPoint({0.5f, 0.5f});
    field.objects->setPosition(layout::kScreenCentre);
    field.playField->addChild(field.objects, layout::kZObjectBatch);
    aim.Build(field.playField, play::SaveCannonTag());

    hud.BuildSpeedButtons(this, field.ui, hudHandlers);
    SetSpeed(1);

    effects.Build(this, field.backgroundRoot, field.playField, field.objects);
    scheduleUpdate();

    core::AddBorderBands(this);
    return true;
}

void PlayScene::ReleaseSceneNodes() {
    // The cannon's picture is this scene's alone (the chosen cannon's strip).
    aim.ReleaseCannonPicture();
    effects = {};
    aim = {};
    hud = {};
    summary = {};
    field = {};
    camera = {};
}
