#include "app/GameApplication.h"

#include "core/GameState.h"
#include "app/ImageKey.h"
#include "app/ImageUnscramble.h"
#include "app/LaunchPolicy.h"
#include "engine/platform/AudioEngine.h"
#include "engine/platform/Director.h"
#include "engine/platform/GLView.h"
#include "engine/platform/TargetPlatform.h"
#include "engine/render/TextureCache.h"
#include "menus/MainMenuScene.h"
#include "menus/SceneDirectory.h"
#include "engine/base/Frame.h"
#include "progress/save/SaveGame.h"

GameApplication::GameApplication() { core::Game().sceneMaker = &menus::MakeScene; }

GameApplication::~GameApplication() {
    if (auto* audio = engine::AudioEngine::instance()) audio->end();
}

bool GameApplication::applicationDidFinishLaunching() {
    SetImageUnscramble(true, kImageKey);
    engine::TextureCache::instance().setImageBytesHook(UnscrambleImageData);

    auto& director = engine::Director::instance();
    auto& view = engine::GLView::instance();
    director.setOpenGLView(&view);

    core::Game().targetPlatform = getTargetPlatform();
    const LaunchPolicy policy =
        ChooseLaunchPolicy(view.getFrameSize(), core::Game().targetPlatform, engine::kTargetTablet, core::Game().isBorder);
    core::Game().isBorder = policy.border;
    view.setDesignResolutionSize(engine::kDesignSize.width, engine::kDesignSize.height,
                                 policy.showAll ? engine::ResolutionPolicy::ShowAll
                                                : engine::ResolutionPolicy::ExactFit);

    director.setAnimationInterval(engine::kFrameInterval);
    director.runWithScene(MainMenuScene::scene());
    return true;
}

void GameApplication::applicationDidEnterBackground() {
    engine::Director::instance().stopAnimation();
    if (auto* audio = engine::AudioEngine::instance()) audio->pauseBackgroundMusic();
    // The main menu's back key destroys the save object when the game ends; a background
    // call after that has nothing left to write.
    if (core::Game().save) core::Game().save->Write(false);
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
