#include "menus/MainMenuScene.h"

#include <cstdlib>
#include <ctime>

#include "core/GameState.h"
#include "art/ArtRegions.h"
#include "engine/action/ActionInterval.h"
#include "engine/platform/AudioEngine.h"
#include "engine/platform/Director.h"
#include "engine/platform/GLView.h"
#include "engine/platform/MessageBox.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteBatch.h"
#include "menus/ChapterSelectScene.h"
#include "core/SceneNodes.h"
#include "core/SharedArt.h"
#include "core/Sound.h"
#include "progress/save/SaveGame.h"

namespace {

constexpr int kMenuBatchCapacity = 20;
constexpr engine::Vec2 kTitleAt{450, 280};
constexpr engine::Vec2 kMenuPictureAt{630, 270};
constexpr float kMenuPictureRotation = -90;
constexpr float kLightTurnSeconds = 60;
constexpr engine::Vec2 kButton0At{56, 137};
constexpr engine::Vec2 kButton1At{125, 60};
constexpr engine::Vec2 kStartAt{830, 150};
constexpr engine::Vec2 kSoundAt{925, 30};
constexpr engine::Vec2 kFifthAt{215, 110};
// The centre of the 45 × 45 sound button.
constexpr engine::Vec2 kSoundOffMarkAt{22.5f, 22.5f};
constexpr float kStartPulseScale = 1.3f;
constexpr float kStartPulseSeconds = 0.3f;

constexpr int kBackgroundZ = 1;
constexpr int kLightZ = 2;
constexpr int kButtonZ = 2;
constexpr int kMenuPictureZ = 2;
constexpr int kTitleZ = 3;
constexpr int kSoundOffMarkZ = 1;

// Every effect of the game, preloaded at start-up in this order.
constexpr const char* kPreloadedEffects[] = {
    art::kSoundSwallowed,    art::kSoundPlanetDamaged, art::kSoundButton,       art::kSoundPenalty,
    art::kSoundFire,         art::kSoundExplosion,     art::kSoundLevelTune[0], art::kSoundLevelTune[1],
    art::kSoundLevelTune[2], art::kSoundLevelWon,      art::kSoundLevelLost,    art::kSoundStar[0],
    art::kSoundStar[1],      art::kSoundStar[2],       art::kSoundScoreExtra,   art::kSoundWeaponKnock,
    art::kSoundFanfare};

constexpr const char* kClosedTitle = "Warning!";
constexpr const char* kClosedText = "This function is not open !";

engine::Texture* TextureOf(engine::SpriteBatch* batch) { return batch->getTexture(); }

}  // namespace

engine::Scene* HelloWorld::scene() { return EX_SceneWithLayer(create()); }

HelloWorld* HelloWorld::create() { return EX_CreateLayer<HelloWorld>(); }

HelloWorld::~HelloWorld() { ReleaseOwnedNodes(); }

void HelloWorld::StartUpOnce() {
    EX_Load_Resources();
    EX_PlayMenuMusic();
    for (const char* effect : kPreloadedEffects) play::PreloadEffect(effect);
    EX_SaveClass->SAVE_Read_V2();
    srand48(EX_FixedRandomSeed >= 0 ? EX_FixedRandomSeed : static_cast<long>(std::time(nullptr)));
    const engine::Size frame = engine::GLView::instance().getFrameSize();
    EX_Display_Size = frame;
    EX_Proportion_C =
        (frame.width / engine::kDesignSize.width + frame.height / engine::kDesignSize.height) * 0.5f;
}

bool HelloWorld::init() {
    if (EX_SceneState_int == EX_Scene_Startup) StartUpOnce();
    if (!EX_MenuAtlasesLoaded()) return false;

    menuBatch = engine::SpriteBatch::createWithTexture(TextureOf(EX_Sprite_begin_B), kMenuBatchCapacity);
    menuBatch->retain();
    addChild(menuBatch, kBackgroundZ);

    if (auto* background = engine::Sprite::create(art::kFileMenuBackground)) {
        background->setPosition(engine::kDesignCentre);
        addChild(background, kBackgroundZ);
    }
    if (auto* title = engine::Sprite::create(art::kFileMenuTitle)) {
        title->setPosition(kTitleAt);
        addChild(title, kTitleZ);
    }

    menuPicture = EX_KeptSprite(menuBatch->getTexture(), art::kMenuPicture.rect, kMenuPictureAt);
    menuPicture->setRotation(kMenuPictureRotation);
    menuBatch->addChild(menuPicture, kMenuPictureZ);

    if (EX_Sprite_Menu_light) {
        // The light is shared by every visit of the main menu; an earlier menu may still hold it.
        if (EX_Sprite_Menu_light->getParent()) EX_Sprite_Menu_light->removeFromParentAndCleanup(true);
        addChild(EX_Sprite_Menu_light, kLightZ);
        EX_Sprite_Menu_light->runAction(
            engine::RepeatForever::create(engine::RotateBy::create(kLightTurnSeconds, 360)));
    }

    engine::Texture* ui = TextureOf(EX_SpriteBatch_UI_1);
    EX_Menu_load_init(ui, art::kMenuHelpButton.rect, this, kButtonZ, kButton0At, button0,
                      &HelloWorld::Callback_Menu);
    EX_Menu_load_init(ui, art::kMenuRankButton.rect, this, kButtonZ, kButton1At, button1,
                      &HelloWorld::Callback_Menu);
    EX_Menu_load_init(ui, art::kMenuStartButton.rect, this, kButtonZ, kStartAt, startButton,
                      &HelloWorld::Callback_Menu);
    EX_Menu_load_init(ui, art::kMenuSoundButton.rect, this, kButtonZ, kSoundAt, soundButton,
                      &HelloWorld::Callback_Menu);

    soundOffMark = engine::Sprite::createWithTexture(ui, art::kMenuSoundOffMark.rect);
    soundOffMark->setPosition(kSoundOffMarkAt);
    soundButton.sprite->addChild(soundOffMark, kSoundOffMarkZ);
    soundOffMark->setVisible(!EX_Music_B);

    EX_Menu_load_init(ui, art::kMenuMoreButton.rect, this, kButtonZ, kFifthAt, fifthButton,
                      &HelloWorld::Callback_Fifth);

    scheduleUpdate();
    EX_AddBorderBands(this);
    return true;
}

void HelloWorld::onEnterTransitionDidFinish() {
    CMenuLayer::onEnterTransitionDidFinish();
    startButton.item->runAction(
        engine::Sequence::create({engine::ScaleTo::create(kStartPulseSeconds, kStartPulseScale),
                                  engine::ScaleTo::create(kStartPulseSeconds, 1.0f)}));
}

void HelloWorld::update(float) {
    // The game leaves its start-up state on the main menu's first ready frame.
    if (isReady && EX_SceneState_int == EX_Scene_Startup) EX_SceneState_int = EX_Scene_MainMenu;
}

void HelloWorld::Callback_Menu(engine::Ref* sender) {
    if (!TakesInput()) return;
    if (sender == button0.item || sender == button1.item) {
        EX_PlayButtonSound();
        engine::messageBox(kClosedText, kClosedTitle);
    } else if (sender == startButton.item) {
        EX_PlayButtonSound();
        LeaveFor(EX_Scene_Chapters, &ChaptersScene::scene);
    } else if (sender == soundButton.item) {
        EX_Music_B = !EX_Music_B;
        soundOffMark->setVisible(!EX_Music_B);
        const float volume = EX_Music_B ? 1.0f : 0.0f;
        engine::AudioEngine::instance()->setEffectsVolume(volume);
        engine::AudioEngine::instance()->setBackgroundMusicVolume(volume);
        EX_PlayButtonSound();
    }
}

void HelloWorld::Callback_Fifth(engine::Ref*) {}

void HelloWorld::EndGame() {
    if (EX_SaveClass) {
        EX_SaveClass->SAVE_Save_V2(false);
        delete EX_SaveClass;
        EX_SaveClass = nullptr;
    }
    EX_Release_Resources_All();
    engine::AudioEngine::instance()->end();
}

void HelloWorld::onBackKey() {
    if (!TakesInput()) return;
    EndGame();
    engine::Director::instance().end();
}

void HelloWorld::ReleaseOwnedNodes() {
    EX_Drop(menuPicture);
    EX_Drop(menuBatch);
}

void HelloWorld::onExit() {
    ReleaseOwnedNodes();
    unscheduleUpdate();
    // Still the main menu's code: the game is ending rather than moving on.
    if (EX_SceneState_int == EX_Scene_MainMenu) EndGame();
    engine::Layer::onExit();
}
