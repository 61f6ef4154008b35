/*
 * Puts the main menu together and sends each button to its scene. init needs the shared menu
 * atlases; it adds the backdrop, the turning light and the buttons, and registers for the notice
 * that the sound was switched, which keeps the mark on the sound button right. Handlers first ask
 * TakesInput, then play the click and leave. The back key quits at once on a touch screen and asks
 * first elsewhere. The notice's callback uses this object, so it is removed on exit and again in
 * the destructor.
 */
#include "menus/MainMenuScene.h"

#include "core/GameState.h"
#include "art/ArtRegions.h"
#include "art/EditorRegions.h"
#include "engine/render/TextureCache.h"
#include "engine/action/ActionInterval.h"
#include "engine/platform/Director.h"
#include "engine/platform/GLView.h"
#include "engine/platform/MessageBox.h"
#include "core/MessagePanel.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteBatch.h"
#include "core/SceneNodes.h"
#include "core/SharedArt.h"
#include "core/Sound.h"
#include "progress/save/SaveGame.h"
#include "core/SettingsInForce.h"
#include "engine/platform/NotificationCenter.h"

namespace {

constexpr int kMenuBatchCapacity = 20;
// Asked on a keyboard before Esc ends the game.
constexpr const char* kQuitTitle = "Quit";
constexpr const char* kQuitQuestion = "Leave the game now? Your progress is saved.";
constexpr engine::Vec2 kTitleAt{450, 280};
constexpr engine::Vec2 kMenuPictureAt{630, 270};
constexpr float kMenuPictureRotation = -90;
// One full turn of 360 degrees in this time, which is 6 degrees a second.
constexpr float kLightTurnSeconds = 60;
constexpr engine::Vec2 kHelpAt{56, 137};
constexpr engine::Vec2 kRecordsAt{125, 60};
constexpr engine::Vec2 kStartAt{830, 150};
constexpr engine::Vec2 kSoundAt{925, 30};
constexpr engine::Vec2 kSettingsAt{215, 110};
constexpr engine::Vec2 kEditorAt{300, 55};
// The centre of the 45 × 45 sound button.
constexpr engine::Vec2 kSoundOffMarkAt{22.5f, 22.5f};
// The start button grows to this size and shrinks back once, 0.3 seconds each way, 0.6 in all.
constexpr float kStartPulseScale = 1.3f;
constexpr float kStartPulseSeconds = 0.3f;

constexpr int kBackgroundZ = 1;
constexpr int kLightZ = 2;
constexpr int kButtonZ = 2;
// This order counts inside the menu batch and the sound-off mark's inside the button's sprite; the
// others count among the layer's own children.
constexpr int kMenuPictureZ = 2;
constexpr int kTitleZ = 3;
constexpr int kSoundOffMarkZ = 1;

// Reads through the batch unchecked, so it may only be called with atlases that are loaded.
engine::Texture* TextureOf(engine::SpriteBatch* batch) { return batch->getTexture(); }

}  // namespace

engine::Scene* MainMenuScene::scene() { return core::SceneWithLayer(create()); }

MainMenuScene* MainMenuScene::create() { return core::CreateLayer<MainMenuScene>(); }

// onExit removes the observer too, but a scene that was created and never shown gets no onExit;
// without this the notice could call into a destroyed object.
MainMenuScene::~MainMenuScene() { engine::NotificationCenter::instance().removeObserver(this); }

bool MainMenuScene::init() {
    // Everything below takes textures from these atlases, so the check must stay first. Failing
    // here also leaves nothing registered or scheduled.
    if (!core::Art().MenuAtlasesLoaded()) return false;

    kept.menuBatch = engine::SpriteBatch::createWithTexture(TextureOf(core::Art().backdropAtlas), kMenuBatchCapacity);
    addChild(kept.menuBatch, kBackgroundZ);

    // The background and the title are optional: if an image cannot be made into a sprite, the
    // menu goes on without it instead of failing.
    if (auto* background = engine::Sprite::create(art::kFileMenuBackground)) {
        background->setPosition(engine::kDesignCentre);
        addChild(background, kBackgroundZ);
    }
    if (auto* title = engine::Sprite::create(art::kFileMenuTitle)) {
        title->setPosition(kTitleAt);
        addChild(title, kTitleZ);
    }

    // Cut from the batch's own texture, because a sprite batch draws all its children with one
    // texture.
    kept.menuPicture = core::CutSprite(kept.menuBatch->getTexture(), art::kMenuPicture.rect, kMenuPictureAt);
    kept.menuPicture->setRotation(kMenuPictureRotation);
    kept.menuBatch->addChild(kept.menuPicture, kMenuPictureZ);

    // The shared light may be absent, and then the menu simply has none. A node can have only one
    // parent, so it must be detached before it is added here.
    if (core::Art().menuLight) {
        // The light is shared by every visit of the main menu; an earlier menu may still hold it.
        if (core::Art().menuLight->getParent()) core::Art().menuLight->removeFromParentAndCleanup(true);
        addChild(core::Art().menuLight, kLightZ);
        core::Art().menuLight->runAction(
            engine::RepeatForever::create(engine::RotateBy::create(kLightTurnSeconds, 360)));
    }

    engine::Texture* ui = TextureOf(core::Art().menuAtlas);
    core::AddButton(ui, art::kMenuHelpButton.rect, this, kButtonZ, kHelpAt, helpButton, &MainMenuScene::OnHelp);
    core::AddButton(ui, art::kMenuRankButton.rect, this, kButtonZ, kRecordsAt, recordsButton,
                    &MainMenuScene::OnRecords);
    core::AddButton(ui, art::kMenuStartButton.rect, this, kButtonZ, kStartAt, startButton, &MainMenuScene::OnStart);
    core::AddButton(ui, art::kMenuSoundButton.rect, this, kButtonZ, kSoundAt, soundButton, &MainMenuScene::OnSound);

    soundOffMark = engine::Sprite::createWithTexture(ui, art::kMenuSoundOffMark.rect);
    soundOffMark->setPosition(kSoundOffMarkAt);
    // The button's sprite owns the mark from here on; soundOffMark is a plain pointer and stays
    // valid only as long as that sprite keeps its child.
    soundButton.sprite->addChild(soundOffMark, kSoundOffMarkZ);
    // Sets the state for the first frame; the observer below only hears of later switches.
    soundOffMark->setVisible(!core::Game().soundOn);
    // Switching goes through the notice, so the mark follows the setting even when the change did
    // not come from this button. The callback captures this, which ties it to the removeObserver
    // calls.
    engine::NotificationCenter::instance().addObserver(core::kSoundSwitchedNotice, this, [this] {
        if (soundOffMark) soundOffMark->setVisible(!core::Game().soundOn);
    });

    core::AddButton(ui, art::kMenuMoreButton.rect, this, kButtonZ, kSettingsAt, settingsButton,
                    &MainMenuScene::OnSettings);
    // The editor button is cut from its own atlas, fetched through the texture cache, while the
    // other buttons share the menu atlas.
    core::AddButton(engine::TextureCache::instance().addImage(art::kFileEditorAtlas), art::kMenuEditorButton.rect, this,
                    kButtonZ, kEditorAt, editorButton, &MainMenuScene::OnEditor);

    // Without this update would not run, and the game would stay in its start-up state.
    scheduleUpdate();
    core::AddBorderBands(this);
    return true;
}

// The pulse waits for the transition to end, so it is seen in full and not partly lost during the
// scene change.
void MainMenuScene::onEnterTransitionDidFinish() {
    MenuLayer::onEnterTransitionDidFinish();
    startButton.item->runAction(
        engine::Sequence::create({engine::ScaleTo::create(kStartPulseSeconds, kStartPulseScale),
                                  engine::ScaleTo::create(kStartPulseSeconds, 1.0f)}));
}

// Only the start-up state is replaced, so later frames and later visits leave sceneState alone.
void MainMenuScene::update(float) {
    // The game leaves its start-up state on the main menu's first ready frame.
    if (isReady && core::Game().sceneState == core::SceneCode::Startup) core::Game().sceneState = core::SceneCode::MainMenu;
}

// The input check comes before the sound, here and in the other button handlers, so a press that
// is not taken makes no click.
void MainMenuScene::OnHelp(engine::Ref*) {
    if (!TakesInput()) return;
    sound::PlayButtonSound();
    LeaveFor(core::SceneCode::Help);
}

void MainMenuScene::OnRecords(engine::Ref*) {
    if (!TakesInput()) return;
    sound::PlayButtonSound();
    LeaveFor(core::SceneCode::Records);
}

void MainMenuScene::OnEditor(engine::Ref*) {
    if (!TakesInput()) return;
    sound::PlayButtonSound();
    LeaveFor(core::SceneCode::Editor);
}

void MainMenuScene::OnStart(engine::Ref*) {
    if (!TakesInput()) return;
    sound::PlayButtonSound();
    LeaveFor(core::SceneCode::ChapterSelect);
}

void MainMenuScene::OnSound(engine::Ref*) {
    if (!TakesInput()) return;
    // The switch comes before the click, so the click is requested under the new setting rather
    // than the old one.
    core::SwitchSound();  // the mark below, the settings scene's switch too, and the next start
    sound::PlayButtonSound();
}

void MainMenuScene::OnSettings(engine::Ref*) {
    if (!TakesInput()) return;
    sound::PlayButtonSound();
    LeaveFor(core::SceneCode::Settings);
}

// Obeys the same input check as the buttons, so the key cannot quit while presses are refused.
void MainMenuScene::onBackKey() {
    if (!TakesInput()) return;
    // A phone's back button ends the game at once; Esc on a keyboard is easily pressed once too
    // often, so there the game asks first.
    if (core::Game().hasTouchScreen) {
        Quit();
        return;
    }
    // The panel goes on the running scene rather than on this layer, with its own order to lie
    // over it. Only the yes button carries an action; the no button's is empty. With no running
    // scene, nothing happens.
    if (engine::Scene* scene = engine::Director::instance().getRunningScene())
        scene->addChild(MessagePanel::create(kQuitTitle, kQuitQuestion,
                                             {{&art::kBoxYesButton, [] { Quit(); }}, {&art::kBoxNoButton, {}}}),
                        MessagePanel::kZOverScene);
}

// Static, so the panel's yes action can call it without capturing this menu.
void MainMenuScene::Quit() {
    // The application object ends the game once the stage is left (its end handler).
    engine::Director::instance().end();
}

void MainMenuScene::onExit() {
    // The observer goes first, so no notice can reach this scene once it starts giving up its
    // nodes.
    engine::NotificationCenter::instance().removeObserver(this);
    // Lets go of the extra holds on the batch and picture; the layer's own children are not
    // affected by this line.
    kept = {};
    unscheduleUpdate();
    engine::Layer::onExit();
}
