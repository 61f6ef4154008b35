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
#include "progress/save/SaveGame.h"

bool CGameApplication::static_isBackgroundPause = false;

namespace {

constexpr double kFrameInterval = 1.0 / 60.0;

}  // namespace

CGameApplication::~CGameApplication() {
    if (auto* audio = engine::AudioEngine::instance()) audio->end();
}

bool CGameApplication::applicationDidFinishLaunching() {
    SetImageUnscramble(true, kImageKey);
    engine::TextureCache::instance().setImageBytesHook(UnscrambleImageData);

    auto& director = engine::Director::instance();
    auto& view = engine::GLView::instance();
    director.setOpenGLView(&view);

    EX_TargetPlatform = getTargetPlatform();
    const LaunchPolicy policy =
        ChooseLaunchPolicy(view.getFrameSize(), EX_TargetPlatform, engine::kTargetTablet, EX_isBorder);
    EX_isBorder = policy.border;
    view.setDesignResolutionSize(engine::kDesignSize.width, engine::kDesignSize.height,
                                 policy.showAll ? engine::ResolutionPolicy::ShowAll
                                                : engine::ResolutionPolicy::ExactFit);

    director.setAnimationInterval(kFrameInterval);
    director.runWithScene(HelloWorld::scene());
    return true;
}

void CGameApplication::applicationDidEnterBackground() {
    engine::Director::instance().stopAnimation();
    if (auto* audio = engine::AudioEngine::instance()) audio->pauseBackgroundMusic();
    // The main menu's back key destroys the save object when the game ends; a background
    // call after that has nothing left to write.
    if (EX_SaveClass) EX_SaveClass->SAVE_Save_V2(false);
    if (!EX_isPause) static_isBackgroundPause = true;
    EX_isPause = true;
}

void CGameApplication::applicationWillEnterForeground() {
    engine::Director::instance().startAnimation();
    if (auto* audio = engine::AudioEngine::instance()) audio->resumeBackgroundMusic();
    // A pause the player set before the app left stays in force.
    if (static_isBackgroundPause) EX_isPause = false;
    static_isBackgroundPause = false;
}
