#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/GameApplication.h"
#include "app/ImageKey.h"
#include "app/ImageUnscramble.h"
#include "core/GameState.h"
#include "engine/platform/AudioEngine.h"
#include "engine/platform/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/GLView.h"
#include "engine/platform/MessageBox.h"
#include "engine/platform/RecordingAudioEngine.h"
#include "engine/platform/RecordingMessageBox.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/TextureCache.h"
#include "core/SharedArt.h"
#include "progress/save/SaveGame.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kSaveFile = "MorvaV2.vok";

// A fresh process as far as the application object can tell: the engine's stage emptied,
// recording sound and boxes, the save files in a directory of the test's own.
class Application : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("morva-app-" +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        engine::FileUtils::instance().setWritablePath(dir_.string() + "/");
        engine::FileUtils::instance().setAssetsPath(std::string(MORVA_ASSETS_DIR) + "/");
        engine::AudioEngine::setInstance(&audio_);
        engine::MessageBox::setInstance(&boxes_);
        engine::Director::instance().reset();
        engine::Director::instance().setRenderer(&renderer_);
        engine::Director::instance().startAnimation();
        // As in a fresh process: leaving the main menu while the game is still at state 1 ends
        // the game and deletes the save object (a launch test does that at its tear-down).
        core::Game().Reset();
    }
    void TearDown() override {
        engine::Director::instance().reset();
        core::Art().ReleaseAll();  // a launch loaded the shared pictures
        engine::Director::instance().setRenderer(nullptr);
        engine::TextureCache::instance().removeAllTextures();
        engine::AudioEngine::setInstance(nullptr);
        engine::MessageBox::setInstance(nullptr);
        core::Game().isPaused = false;
        fs::remove_all(dir_);
    }
    bool heard(const std::string& call) const {
        const auto& calls = audio_.calls();
        return std::find(calls.begin(), calls.end(), call) != calls.end();
    }
    fs::path saveFile() const { return dir_ / kSaveFile; }

    fs::path dir_;
    engine::RecordingAudioEngine audio_;
    engine::RecordingMessageBox boxes_;
    engine::NullRenderer renderer_;
};

TEST_F(Application, BackgroundDuringPlayPausesAndForegroundResumes) {
    GameApplication app;
    app.applicationDidEnterBackground();
    EXPECT_TRUE(core::Game().isPaused);
    EXPECT_TRUE(core::Game().isBackgroundPause);
    EXPECT_FALSE(engine::Director::instance().isAnimating());
    EXPECT_TRUE(heard("pauseBackgroundMusic"));

    app.applicationWillEnterForeground();
    EXPECT_FALSE(core::Game().isPaused);
    EXPECT_FALSE(core::Game().isBackgroundPause);
    EXPECT_TRUE(engine::Director::instance().isAnimating());
    EXPECT_TRUE(heard("resumeBackgroundMusic"));
}

TEST_F(Application, PlayersPauseOutlastsTheBackground) {
    GameApplication app;
    core::Game().isPaused = true;  // the pause menu is open
    app.applicationDidEnterBackground();
    EXPECT_FALSE(core::Game().isBackgroundPause);
    app.applicationWillEnterForeground();
    EXPECT_TRUE(core::Game().isPaused);
}

TEST_F(Application, SecondBackgroundKeepsTheBackgroundsOwnership) {
    GameApplication app;
    app.applicationDidEnterBackground();
    app.applicationDidEnterBackground();  // focus lost, then minimised
    app.applicationWillEnterForeground();
    EXPECT_FALSE(core::Game().isPaused);
}

TEST_F(Application, BackgroundWritesTheSaveEveryTime) {
    GameApplication app;
    ASSERT_NE(core::Game().save, nullptr);
    core::Game().save->Read();  // the main menu's start-up read
    for (int time = 0; time < 2; ++time) {
        fs::remove(saveFile());
        app.applicationDidEnterBackground();
        ASSERT_TRUE(fs::exists(saveFile())) << "background number " << time + 1;
        EXPECT_EQ(fs::file_size(saveFile()), 1360u);
        app.applicationWillEnterForeground();
    }
}

TEST_F(Application, BackgroundAfterTheSaveObjectIsGoneStillPauses) {
    GameApplication app;
    core::Game().save.reset();  // the main menu's back key ended the game
    app.applicationDidEnterBackground();
    EXPECT_TRUE(core::Game().isPaused);
    EXPECT_FALSE(fs::exists(saveFile()));
}

// The start-up the launch runs before the main menu: the sounds first, in the order the game
// preloads them, then the shared art, the save and the display size.
TEST_F(Application, TheStartUpLoadsTheSoundsSharedArtSaveAndScale) {
    if (!fs::exists(fs::path(MORVA_ASSETS_DIR) / "1U.png")) GTEST_SKIP() << "the assets are not built";
    ASSERT_EQ(core::Art().backdropAtlas, nullptr);
    // The pictures on disk are scrambled; the launch sets their unscrambling before the start-up.
    SetImageUnscramble(true, kImageKey);
    engine::TextureCache::instance().setImageBytesHook(UnscrambleImageData);
    engine::GLView::instance().setFrameSize(1920, 1200);
    GameApplication::startUp();
    engine::GLView::instance().setFrameSize(960, 540);

    EXPECT_NE(core::Art().backdropAtlas, nullptr);
    EXPECT_NE(core::Art().menuAtlas, nullptr);
    EXPECT_NE(core::Art().hudAtlas, nullptr);
    EXPECT_NE(core::Art().menuLight, nullptr);
    EXPECT_NE(core::Art().playLight, nullptr);
    EXPECT_NE(core::Art().menuLight, core::Art().playLight);

    std::vector<std::string> calls;
    const std::string assets = std::string(MORVA_ASSETS_DIR) + "/";
    for (std::string call : audio_.calls()) {
        if (auto at = call.find(assets); at != std::string::npos) call.erase(at, assets.size());
        calls.push_back(call);
    }
    const std::vector<std::string> expected = {"playBackgroundMusic androidMusic/menuB.ogg loop",
                                               "preloadEffect androidMusic/black.ogg",
                                               "preloadEffect androidMusic/gx.ogg",
                                               "preloadEffect androidMusic/button.ogg",
                                               "preloadEffect androidMusic/w_b.ogg",
                                               "preloadEffect androidMusic/bullet_f.ogg",
                                               "preloadEffect androidMusic/Explosion.ogg",
                                               "preloadEffect androidMusic/gw1.ogg",
                                               "preloadEffect androidMusic/gw2.ogg",
                                               "preloadEffect androidMusic/gw3.ogg",
                                               "preloadEffect androidMusic/gamegood.ogg",
                                               "preloadEffect androidMusic/gamebad.ogg",
                                               "preloadEffect androidMusic/star1.ogg",
                                               "preloadEffect androidMusic/star2.ogg",
                                               "preloadEffect androidMusic/star3.ogg",
                                               "preloadEffect androidMusic/starex.ogg",
                                               "preloadEffect androidMusic/wp.ogg",
                                               "preloadEffect androidMusic/gotu3.ogg",
                                               // the player's volumes (the defaults: full)
                                               "setEffectsVolume 1",
                                               "setBackgroundMusicVolume 1"};
    EXPECT_EQ(calls, expected);
    EXPECT_TRUE(fs::exists(saveFile())) << "reading a missing save writes the defaults";
    EXPECT_EQ(core::Game().displaySize, engine::Size(1920, 1200));
    // Lines keep their width in design units at any frame size: no pen is scaled by the frame.
    EXPECT_FLOAT_EQ(core::Game().displayScale, 1.0f);
}

// The game as the launch starts it, its main menu past its first frame.
void LaunchToTheMainMenu(GameApplication& app) {
    SetImageUnscramble(true, kImageKey);
    app.setTouchScreen(true);  // the back key ends the game without asking
    ASSERT_TRUE(app.run());
    for (int frame = 0; frame < 2; ++frame) engine::Director::instance().mainLoop(1.0f / 60.0f);
    ASSERT_EQ(core::Game().sceneState, core::SceneCode::MainMenu);
}

// The main menu's back key ends the stage at the end of its frame, and the application object
// ends the game then: the progress saved once, the shared art and the sound let go.
TEST_F(Application, TheBackKeyOnTheMainMenuEndsTheGameSavingOnce) {
    if (!fs::exists(fs::path(MORVA_ASSETS_DIR) / "1U.png")) GTEST_SKIP() << "the assets are not built";
    {
        GameApplication app;
        LaunchToTheMainMenu(app);
        fs::remove(saveFile());
        engine::GLView::instance().handleBackKey();
        engine::Director::instance().mainLoop(1.0f / 60.0f);
        EXPECT_TRUE(engine::Director::instance().isEnded());
        EXPECT_TRUE(fs::exists(saveFile()));
        EXPECT_EQ(core::Game().save, nullptr);
        EXPECT_EQ(core::Art().backdropAtlas, nullptr);
        EXPECT_EQ(core::Art().menuAtlas, nullptr);
        EXPECT_EQ(core::Art().hudAtlas, nullptr);
        EXPECT_EQ(core::Art().menuLight, nullptr);
        EXPECT_EQ(core::Art().playLight, nullptr);
        EXPECT_EQ(engine::TextureCache::instance().textureForKey("1U.png"), nullptr);
        EXPECT_TRUE(audio_.isEnded());
        fs::remove(saveFile());
    }  // the host's shut-down
    EXPECT_FALSE(fs::exists(saveFile())) << "saved a second time";
}

// The window closed under the main menu: the game ends as with the back key. Closed under any
// other scene, the host's background call has written the save already and the shut-down adds
// no write of its own.
TEST_F(Application, ShutDownUnderTheMainMenuEndsTheGameAndElsewhereWritesNothing) {
    if (!fs::exists(fs::path(MORVA_ASSETS_DIR) / "1U.png")) GTEST_SKIP() << "the assets are not built";
    for (bool onTheMainMenu : {true, false}) {
        SCOPED_TRACE(onTheMainMenu ? "main menu" : "chapter select");
        {
            GameApplication app;
            LaunchToTheMainMenu(app);
            if (!onTheMainMenu) core::Game().sceneState = core::SceneCode::ChapterSelect;
            fs::remove(saveFile());
        }
        EXPECT_EQ(fs::exists(saveFile()), onTheMainMenu);
        EXPECT_EQ(core::Game().save == nullptr, onTheMainMenu);
        EXPECT_EQ(core::Art().menuAtlas == nullptr, onTheMainMenu);
        EXPECT_TRUE(audio_.isEnded());
        TearDown();
        SetUp();
    }
}

TEST_F(Application, DestroyingTheApplicationEndsTheAudio) {
    { GameApplication app; }
    EXPECT_TRUE(audio_.isEnded());
}

struct LaunchCase {
    engine::Size frame;
    engine::TargetPlatform platform;
    bool border;
    engine::ResolutionPolicy policy;
};

class Launch : public Application, public ::testing::WithParamInterface<LaunchCase> {};

TEST_P(Launch, ConfiguresTheViewAndShowsTheMainMenu) {
    if (!fs::exists(fs::path(MORVA_ASSETS_DIR) / "1U.png")) GTEST_SKIP() << "the assets are not built";
    const LaunchCase& c = GetParam();
    engine::GLView::instance().setFrameSize(c.frame.width, c.frame.height);
    GameApplication app;
    app.setTargetPlatform(c.platform);
    ASSERT_TRUE(app.run());

    EXPECT_EQ(core::Game().targetPlatform, c.platform);
    EXPECT_EQ(core::Game().isBorder, c.border);
    EXPECT_EQ(engine::GLView::instance().getResolutionPolicy(), c.policy);
    EXPECT_EQ(engine::GLView::instance().getDesignResolutionSize(), engine::kDesignSize);
    EXPECT_EQ(engine::Director::instance().getOpenGLView(), &engine::GLView::instance());
    EXPECT_DOUBLE_EQ(engine::Director::instance().getAnimationInterval(), 1.0 / 60.0);
    ASSERT_NE(engine::Director::instance().getRunningScene(), nullptr);

    // The main menu's pictures are scrambled on disk: they load only through the unscrambling
    // the launch switched on.
    engine::Director::instance().mainLoop(1.0f / 60.0f);
    EXPECT_EQ(engine::TextureCache::instance().lastError(), "");
    EXPECT_GT(engine::TextureCache::instance().count(), 0u);
    EXPECT_GT(renderer_.drawCallsLastFrame(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, Launch,
    ::testing::Values(
        LaunchCase{{1024, 768}, engine::TargetPlatform::Desktop, true, engine::ResolutionPolicy::ShowAll},
        LaunchCase{{1000, 680}, engine::TargetPlatform::Android, false, engine::ResolutionPolicy::ShowAll},
        LaunchCase{{1280, 800}, engine::TargetPlatform::Android, false, engine::ResolutionPolicy::ExactFit},
        LaunchCase{{1280, 720}, engine::TargetPlatform::Tablet, true, engine::ResolutionPolicy::ShowAll}));

}  // namespace

namespace {

// A resize fits the design by the launch's own rules, so it never stretches what a launch at the
// new size would show whole: a squarer frame gets show-all and the border bands at once, and
// border mode, once set, keeps the design whole on the way back.
TEST_F(Application, AResizeFitsTheDesignAsALaunchAtThatSizeWould) {
    auto& view = engine::GLView::instance();
    view.setFrameSize(960, 540);
    GameApplication app;
    ASSERT_TRUE(app.applicationDidFinishLaunching());
    EXPECT_EQ(view.getResolutionPolicy(), engine::ResolutionPolicy::ExactFit);
    EXPECT_FALSE(core::Game().isBorder);

    struct Case {
        float width, height;
        float scale;  // the same across and down: nothing stretched
    };
    for (Case c : {Case{800, 800, 800.0f / 960}, Case{1280, 1024, 1280.0f / 960}, Case{960, 540, 1.0f},
                   Case{1600, 600, 600.0f / 540}}) {
        SCOPED_TRACE(std::to_string(int(c.width)) + "x" + std::to_string(int(c.height)));
        view.setFrameSize(c.width, c.height);
        app.applicationFrameResized();
        EXPECT_EQ(view.getResolutionPolicy(), engine::ResolutionPolicy::ShowAll);
        EXPECT_TRUE(core::Game().isBorder);
        EXPECT_FLOAT_EQ(view.getScaleX(), c.scale);
        EXPECT_FLOAT_EQ(view.getScaleY(), c.scale);
    }
}

}  // namespace
