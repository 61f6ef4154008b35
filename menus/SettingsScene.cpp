/*
 * Shows the player's settings and changes them in the shared game state. A setting's handler
 * checks TakesInput, changes the value and calls Remember, directly or through ChangeLevel;
 * Remember applies the volumes, stores the settings and redraws the rows with ShowSettings. The
 * sprites are only pictures of the state and are never read to decide a change. Fullscreen is
 * taken from the window instead, and update polls it. The observer, the scheduled update and the
 * kept nodes are given up in onExit.
 */
#include "menus/SettingsScene.h"

#include <algorithm>

#include "art/ArtRegions.h"
#include "core/GameState.h"
#include "core/SceneNodes.h"
#include "core/SettingsInForce.h"
#include "engine/platform/NotificationCenter.h"
#include "core/SharedArt.h"
#include "core/Sound.h"
#include "engine/platform/WindowMode.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteBatch.h"

namespace {

static_assert(core::kVolumeSteps == 10, "a lit or unlit step for every volume step");

constexpr engine::Vec2 kTitleAt{480, 495};
constexpr engine::Vec2 kPanelAt{480, 262};
constexpr engine::Vec2 kBackAt{28, 10};
constexpr float kCaptionX = 250;
constexpr float kRowY[4] = {400, 330, 260, 190};  // effects, music, sound, fullscreen
// Ten steps 22 apart run from x 478 to x 676, which leaves 48 between the row and the button at
// either end, at 430 and 724.
constexpr float kDownX = 430, kFirstStepX = 478, kStepSpacing = 22, kUpX = 724;
constexpr float kSwitchX = 565;
constexpr engine::Vec2 kLicencesAt{480, 112};

constexpr int kBackdropZ = 0;
constexpr int kPanelZ = 1;
constexpr int kRowsZ = 2;
constexpr int kButtonZ = 3;

}  // namespace

engine::Scene* SettingsScene::scene() { return core::SceneWithLayer(create()); }

SettingsScene* SettingsScene::create() { return core::CreateLayer<SettingsScene>(); }

SettingsScene::SettingsScene() : MenuLayer(core::SceneCode::Settings) {}

bool SettingsScene::init() {
    if (!core::Art().MenuAtlasesLoaded()) return false;
    atlas = engine::TextureCache::instance().addImage(art::kFileComfortAtlas);
    if (!atlas) return false;
    kept.backdrop = core::CutSprite(core::Art().backdropAtlas->getTexture(), art::kMenuBackdrop.rect, engine::kDesignCentre);
    addChild(kept.backdrop.get(), kBackdropZ);
    kept.panel = core::CutSprite(atlas, art::kComfortPanel.rect, kPanelAt);
    addChild(kept.panel.get(), kPanelZ);
    kept.title = core::CutSprite(atlas, art::kSettingsTitle.rect, kTitleAt);
    addChild(kept.title.get(), kButtonZ);

    // Null where the host has no window to switch. The fourth caption and its button are then left
    // out, and fullscreenSwitch stays empty, which the methods that use it test for.
    const bool offersFullscreen = engine::WindowMode::instance() != nullptr;
    engine::Node* rows = engine::Node::create();
    const art::Region* captions[4] = {&art::kCaptionEffects, &art::kCaptionMusic, &art::kCaptionSound,
                                      &art::kCaptionFullscreen};
    for (int row = 0; row < (offersFullscreen ? 4 : 3); ++row)
        rows->addChild(core::CutSprite(atlas, captions[row]->rect, {kCaptionX, kRowY[row]}));
    for (int i = 0; i < core::kVolumeSteps; ++i) {
        // Cut as lit for now; ShowSettings at the end of init gives each step its real picture.
        kept.effectsSteps[i] = core::CutSprite(atlas, art::kVolumeStepLit.rect, {kFirstStepX + kStepSpacing * float(i), kRowY[0]});
        kept.musicSteps[i] = core::CutSprite(atlas, art::kVolumeStepLit.rect, {kFirstStepX + kStepSpacing * float(i), kRowY[1]});
        rows->addChild(kept.effectsSteps[i]);
        rows->addChild(kept.musicSteps[i]);
    }
    kept.rows = rows;
    addChild(rows, kRowsZ);

    core::AddButton(atlas, art::kVolumeDown.rect, this, kButtonZ, {kDownX, kRowY[0]}, effectsDown, &SettingsScene::OnEffectsDown);
    core::AddButton(atlas, art::kVolumeUp.rect, this, kButtonZ, {kUpX, kRowY[0]}, effectsUp, &SettingsScene::OnEffectsUp);
    core::AddButton(atlas, art::kVolumeDown.rect, this, kButtonZ, {kDownX, kRowY[1]}, musicDown, &SettingsScene::OnMusicDown);
    core::AddButton(atlas, art::kVolumeUp.rect, this, kButtonZ, {kUpX, kRowY[1]}, musicUp, &SettingsScene::OnMusicUp);
    core::AddButton(atlas, art::kSwitchOn.rect, this, kButtonZ, {kSwitchX, kRowY[2]}, soundSwitch, &SettingsScene::OnSoundSwitch);
    if (offersFullscreen)
        core::AddButton(atlas, art::kSwitchOn.rect, this, kButtonZ, {kSwitchX, kRowY[3]}, fullscreenSwitch,
                        &SettingsScene::OnFullscreenSwitch);
    core::AddButton(atlas, art::kLicencesButton.rect, this, kButtonZ, kLicencesAt, licencesButton, &SettingsScene::OnLicences);
    core::AddButton(core::Art().menuAtlas->getTexture(), art::kMenuBackButton.rect, this, kButtonZ, kBackAt,
                    backButton, &SettingsScene::OnBack);
    // The steps and switches must exist by now, because ShowSettings writes to their sprites
    // without a test, apart from the fullscreen one.
    ShowSettings();
    // The M key switches the sound from anywhere; the switch shows it at once.
    engine::NotificationCenter::instance().addObserver(core::kSoundSwitchedNotice, this, [this] { ShowSettings(); });
    core::AddBorderBands(this);
    scheduleUpdate();
    return true;
}

void SettingsScene::ShowSettings() {
    const core::GameState& game = core::Game();
    for (int i = 0; i < core::kVolumeSteps; ++i) {
        // Step i is lit when i is below the level: level 7 lights steps 0 to 6, level 0 lights
        // none and level 10 lights them all.
        kept.effectsSteps[i]->setTextureRect((i < game.effectsLevel ? art::kVolumeStepLit : art::kVolumeStepUnlit).rect);
        kept.musicSteps[i]->setTextureRect((i < game.musicLevel ? art::kVolumeStepLit : art::kVolumeStepUnlit).rect);
    }
    soundSwitch.sprite->setTextureRect((game.soundOn ? art::kSwitchOn : art::kSwitchOff).rect);
    ShowFullscreen();
}

void SettingsScene::ShowFullscreen() {
    // The window's own state: the launch, F11 or the window system may have changed it.
    const engine::WindowMode* window = engine::WindowMode::instance();
    if (fullscreenSwitch.sprite && window)
        fullscreenSwitch.sprite->setTextureRect((window->isFullscreen() ? art::kSwitchOn : art::kSwitchOff).rect);
}

// Polling picks up a fullscreen change made outside this scene without needing a notice for it.
void SettingsScene::update(float) { ShowFullscreen(); }

// The caller must have changed the game state first: nothing is passed in here, and ShowSettings
// redraws from that state.
void SettingsScene::Remember() {
    sound::ApplyVolumes();
    core::RememberSettings();
    ShowSettings();
}

void SettingsScene::ChangeLevel(int& level, int by) {
    // The reference is to the field in the game state, so this changes the setting itself. At
    // level 10 a step up gives 11 and is clamped back to 10; the press is still stored and still
    // clicks.
    level = std::clamp(level + by, 0, core::kVolumeSteps);
    Remember();
    sound::PlayButtonSound();
}

void SettingsScene::OnEffectsDown(engine::Ref*) {
    if (TakesInput()) ChangeLevel(core::Game().effectsLevel, -1);
}

void SettingsScene::OnEffectsUp(engine::Ref*) {
    if (TakesInput()) ChangeLevel(core::Game().effectsLevel, 1);
}

void SettingsScene::OnMusicDown(engine::Ref*) {
    if (TakesInput()) ChangeLevel(core::Game().musicLevel, -1);
}

void SettingsScene::OnMusicUp(engine::Ref*) {
    if (TakesInput()) ChangeLevel(core::Game().musicLevel, 1);
}

void SettingsScene::OnSoundSwitch(engine::Ref*) {
    if (!TakesInput()) return;
    core::ChooseSoundOn(!core::Game().soundOn);
    Remember();
    sound::PlayButtonSound();  // heard only when sound has just come on, as on the main menu
}

void SettingsScene::OnFullscreenSwitch(engine::Ref*) {
    if (!TakesInput()) return;
    engine::WindowMode* window = engine::WindowMode::instance();
    if (!window) return;
    sound::PlayButtonSound();
    window->setFullscreen(!window->isFullscreen());
    // The state is read back from the window rather than assumed, so if the switch did not take
    // place, what is remembered still matches the window.
    core::ChooseFullscreen(window->isFullscreen());
    Remember();
}

void SettingsScene::OnLicences(engine::Ref*) {
    if (!TakesInput()) return;
    sound::PlayButtonSound();
    LeaveFor(core::SceneCode::Licences);
}

void SettingsScene::OnBack(engine::Ref*) {
    if (!TakesInput()) return;
    sound::PlayButtonSound();
    LeaveFor(core::SceneCode::MainMenu);
}

void SettingsScene::onBackKey() { OnBack(nullptr); }

// Compares the pictures with the lit one instead of reading effectsLevel, so the answer is what
// the row really shows. The step sprites must still be kept, so it cannot be asked after onExit.
int SettingsScene::LitEffectsSteps() const {
    return int(std::count_if(kept.effectsSteps.begin(), kept.effectsSteps.end(),
                             [](engine::Sprite* s) { return s->getTextureRect() == art::kVolumeStepLit.rect; }));
}

int SettingsScene::LitMusicSteps() const {
    return int(std::count_if(kept.musicSteps.begin(), kept.musicSteps.end(),
                             [](engine::Sprite* s) { return s->getTextureRect() == art::kVolumeStepLit.rect; }));
}

bool SettingsScene::ShowsSoundOn() const { return soundSwitch.sprite->getTextureRect() == art::kSwitchOn.rect; }

bool SettingsScene::ShowsFullscreenOn() const {
    // A missing sprite counts as off, so this can be asked on a host without a window.
    return fullscreenSwitch.sprite && fullscreenSwitch.sprite->getTextureRect() == art::kSwitchOn.rect;
}

// Covers a scene that was initialised but never left the stage through onExit. The observer's
// lambda captures this, so a notice arriving after destruction would call into a dead object.
SettingsScene::~SettingsScene() { engine::NotificationCenter::instance().removeObserver(this); }

void SettingsScene::onExit() {
    // The observer goes before kept is cleared, because a notice after that would have
    // ShowSettings write to step sprites that are gone.
    engine::NotificationCenter::instance().removeObserver(this);
    unscheduleUpdate();
    kept = {};
    engine::TextureCache::instance().removeTextureForKey(art::kFileComfortAtlas);
    engine::Layer::onExit();
}
