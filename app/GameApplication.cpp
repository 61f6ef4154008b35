#include "app/GameApplication.h"

#include <cstdlib>
#include <ctime>

#include "core/GameState.h"
#include "core/Saving.h"
#include "app/ImageKey.h"
#include "app/ImageUnscramble.h"
#include "app/LaunchPolicy.h"
#include "art/ArtRegions.h"
#include "art/Sounds.h"
#include "core/SharedArt.h"
#include "core/Sound.h"
#include "engine/platform/AudioEngine.h"
#include "engine/platform/Director.h"
#include "engine/platform/GLView.h"
#include "engine/platform/TargetPlatform.h"
#include "engine/render/PictureSet.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "core/SceneFlow.h"
#include "menus/MainMenuScene.h"
#include "menus/SceneDirectory.h"
#include "play/PlayScene.h"
#include "engine/base/Frame.h"
#include "physics/Simulation.h"
#include "progress/save/SaveGame.h"

namespace {
// The launch's rules for the frame as it is now: border mode (never cleared once set) and
// show-all or stretch.
void FitDesignToFrame() {
    engine::GLView& view = engine::GLView::instance();
    const LaunchPolicy policy = ChooseLaunchPolicy(view.getFrameSize(), core::Game().targetPlatform, core::Game().isBorder);
    core::Game().isBorder = policy.border;
    view.setDesignResolutionSize(engine::kDesignSize.width, engine::kDesignSize.height,
                                 policy.showAll ? engine::ResolutionPolicy::ShowAll
                                                : engine::ResolutionPolicy::ExactFit);
}

// Every effect of the game, preloaded at start-up in this order.
constexpr const char* kPreloadedEffects[] = {
    art::kSoundSwallowed,    art::kSoundPlanetDamaged, art::kSoundButton,       art::kSoundPenalty,
    art::kSoundFire,         art::kSoundExplosion,     art::kSoundLevelTune[0], art::kSoundLevelTune[1],
    art::kSoundLevelTune[2], art::kSoundLevelWon,      art::kSoundLevelLost,    art::kSoundStar[0],
    art::kSoundStar[1],      art::kSoundStar[2],       art::kSoundScoreExtra,   art::kSoundWeaponKnock,
    art::kSoundFanfare};

// The pictures of the main menu's first frame.
constexpr const char* kStartUpPictures[] = {art::kFileHudAtlas,  art::kFileLight,          art::kFileBackdropAtlas,
                                            art::kFileMenuAtlas, art::kFileMenuBackground, art::kFileMenuTitle};

// Pictures change set between shots, never while one flies.
bool MaySwitchPictureSet() { return physics::Sim().ShotInFlight() == nullptr; }
}  // namespace

GameApplication::GameApplication() { core::Game().sceneMaker = &menus::MakeScene; }

GameApplication::~GameApplication() {
    engine::Director::instance().setEndHandler(nullptr);
    // The main menu's code still in force: the game is ending rather than moving on.
    if (core::Game().sceneState == core::SceneCode::MainMenu) endGame();
    if (auto* audio = engine::AudioEngine::instance()) audio->end();
}

void GameApplication::endGame() {
    core::WriteSave();
    core::Game().save.reset();
    core::Art().ReleaseAll();
    engine::AudioEngine::instance()->end();
}

bool GameApplication::applicationDidFinishLaunching() {
    SetImageUnscramble(true, kImageKey);
    engine::TextureCache::instance().setImageBytesHook(UnscrambleImageData);

    auto& director = engine::Director::instance();
    auto& view = engine::GLView::instance();
    director.setOpenGLView(&view);

    core::Game().targetPlatform = getTargetPlatform();
    core::Game().hasTouchScreen = hasTouchScreen();
    FitDesignToFrame();
    director.setPictureSets(pictureSets_, MaySwitchPictureSet);

    director.setAnimationInterval(engine::kFrameInterval);
    director.setEndHandler(&GameApplication::endGame);
    startUp();
    director.runWithScene(MainMenuScene::scene());
    return true;
}

void GameApplication::startUp() {
    // The sounds first: the effects are decoded on the sound engine's own thread while the
    // pictures are decoded here, and the music streams as it plays.
    sound::PlayMenuMusic();
    for (const char* effect : kPreloadedEffects) sound::PreloadEffect(effect);
    sound::ApplyVolumes();  // the player's settings, read with the game's files
    // The first frame's pictures, decoded side by side before the shared art and the main menu
    // take them from the cache.
    engine::TextureCache::instance().preloadImages({std::begin(kStartUpPictures), std::end(kStartUpPictures)});
    core::Art().LoadStartUp();
    core::ReadSave();
    const long seed = core::Game().fixedRandomSeed;
    srand48(seed >= 0 ? seed : static_cast<long>(std::time(nullptr)));
    core::Game().displaySize = engine::GLView::instance().getFrameSize();
    // The pens of the rings, the trail and the aim line keep their width in design units: the
    // renderer turns it into pixels of whatever frame it draws, so nothing is scaled here.
    core::Game().displayScale = 1.0f;
}

void GameApplication::applicationFrameResized() {
    const bool borderBefore = core::Game().isBorder;
    FitDesignToFrame();
    // A frame that became squarer than the design gets its bands now, not only in the next scene.
    if (core::Game().isBorder && !borderBefore)
        if (engine::Scene* running = engine::Director::instance().getRunningScene())
            for (engine::Node* child : running->getChildren())
                if (auto* layer = dynamic_cast<engine::Layer*>(child)) {
                    core::AddBorderBands(layer);
                    break;
                }
}

void GameApplication::applicationDidEnterBackground() {
    engine::Director::instance().stopAnimation();
    if (auto* audio = engine::AudioEngine::instance()) audio->pauseBackgroundMusic();
    // The main menu's back key destroys the save object when the game ends; a background
    // call after that has nothing left to write.
    core::WriteSave();
    if (!core::Game().isPaused) core::Game().isBackgroundPause = true;
    core::Game().isPaused = true;
}

void GameApplication::applicationWillEnterForeground() {
    engine::Director::instance().startAnimation();
    if (auto* audio = engine::AudioEngine::instance()) audio->resumeBackgroundMusic();
    // A pause the player set before the app left stays in force.
    if (core::Game().isBackgroundPause) core::Game().isPaused = false;
    core::Game().isBackgroundPause = false;
}

void GameApplication::pauseLevelWhileAway() {
    engine::Scene* running = engine::Director::instance().getRunningScene();
    if (!running) return;
    for (engine::Node* child : running->getChildren())
        if (auto* level = dynamic_cast<PlayScene*>(child)) level->PauseWhileAway();
}
