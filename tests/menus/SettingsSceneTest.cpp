#include <gtest/gtest.h>

#include "MenuStage.h"
#include "core/GameState.h"
#include "core/SettingsInForce.h"
#include "engine/platform/WindowMode.h"
#include "menus/LicencesScene.h"
#include "menus/SettingsScene.h"
#include "progress/save/SettingsFile.h"

// The settings scene shows this run's sound and fullscreen, and the settings file keeps what the
// player chose, never a launch option that holds for one run.

namespace {

constexpr engine::Vec2 kBack{28, 10};
constexpr engine::Vec2 kLicences{480, 112};
constexpr engine::Vec2 kSoundSwitch{565, 260};
constexpr engine::Vec2 kFullscreenSwitch{565, 190};

// A window that goes fullscreen and back when asked, as the desktop's does.
class FakeWindow : public engine::WindowMode {
public:
    bool isFullscreen() const override { return fullscreen; }
    void setFullscreen(bool on) override { fullscreen = on; }
    bool fullscreen = false;
};

class SettingsSceneTest : public testing::Test {
protected:
    MenuStage& stage = MenuStage::instance();
    FakeWindow window;

    void SetUp() override {
        stage.Restart(true);
        engine::WindowMode::setInstance(&window);
    }
    void TearDown() override {
        stage.Stop();
        engine::WindowMode::setInstance(nullptr);
    }

    // The window opens as the host opens it: fullscreen when the settings in force say so.
    SettingsScene* Open() {
        window.fullscreen = core::Game().fullscreen;
        core::Game().sceneState = core::SceneCode::Settings;
        stage.Run(SettingsScene::scene());
        stage.Frames(1);
        return stage.Layer<SettingsScene>();
    }
};

// A volume stops at its top and bottom steps: a press beyond them changes nothing, so the next
// press the other way moves the volume at once.
TEST_F(SettingsSceneTest, AVolumeNeverGoesPastItsEndSteps) {
    struct Row {
        const char* what;
        float y;
        int* level;
        int (SettingsScene::*lit)() const;
    };
    for (const Row& row : {Row{"effects", 400, &core::Game().effectsLevel, &SettingsScene::LitEffectsSteps},
                           Row{"music", 330, &core::Game().musicLevel, &SettingsScene::LitMusicSteps}}) {
        SCOPED_TRACE(row.what);
        SettingsScene* settings = Open();
        ASSERT_NE(settings, nullptr);
        const engine::Vec2 up{724, row.y}, down{430, row.y};
        ASSERT_EQ(*row.level, core::kVolumeSteps);
        stage.Tap(up);
        stage.Tap(up);
        EXPECT_EQ(*row.level, core::kVolumeSteps);
        stage.Tap(down);
        EXPECT_EQ(*row.level, core::kVolumeSteps - 1);
        EXPECT_EQ((settings->*row.lit)(), core::kVolumeSteps - 1);

        for (int i = 0; i < core::kVolumeSteps + 2; ++i) stage.Tap(down);
        EXPECT_EQ(*row.level, 0);
        stage.Tap(up);
        EXPECT_EQ(*row.level, 1);
        EXPECT_EQ((settings->*row.lit)(), 1);
        *row.level = core::kVolumeSteps;
    }
}

// The licences are reached from the settings, and their back way leads there again.
TEST_F(SettingsSceneTest, TheLicencesBackReturnsToTheSettings) {
    for (bool backKey : {false, true}) {
        SCOPED_TRACE(backKey ? "back key" : "back button");
        Open();
        stage.Tap(kLicences);
        EXPECT_EQ(core::Game().sceneState, core::SceneCode::Licences);
        stage.Wait(0.9f);
        ASSERT_NE(stage.Layer<LicencesScene>(), nullptr);
        if (backKey)
            stage.Back();
        else
            stage.Tap(kBack);
        EXPECT_EQ(core::Game().sceneState, core::SceneCode::Settings);
        stage.Wait(0.9f);
        EXPECT_NE(stage.Layer<SettingsScene>(), nullptr);
        stage.Stop();
    }
}

// What the file keeps, from the player's settings (sound on, windowed), the launch's options and
// what the player did in the run.
TEST_F(SettingsSceneTest, ALaunchOptionHoldsForItsRunAndTheFileKeepsThePlayersChoice) {
    struct Case {
        const char* what;
        PlayerSettings file;
        bool mute, fullscreen;
        void (*play)();
        PlayerSettings inForce, written;
    };
    const PlayerSettings chosen{7, 4, true, false};
    const Case cases[] = {
        {"no launch option", chosen, false, false, [] {}, chosen, chosen},
        {"--mute", chosen, true, false, [] {}, {7, 4, false, false}, chosen},
        {"--fullscreen", chosen, false, true, [] {}, {7, 4, true, true}, chosen},
        {"--mute over a silent choice", {7, 4, false, true}, true, true, [] {}, {7, 4, false, true}, {7, 4, false, true}},
        {"--mute, then a volume", chosen, true, true, [] { core::Game().effectsLevel = 2; }, {2, 4, false, true},
         {2, 4, true, false}},
        {"--mute, then the player's sound switch twice",
         chosen, true, false, [] {
             core::ChooseSoundOn(true);
             core::ChooseSoundOn(false);
         },
         {7, 4, false, false}, {7, 4, false, false}},
        {"--fullscreen, then the player leaves and comes back",
         chosen, false, true, [] {
             core::ChooseFullscreen(false);
             core::ChooseFullscreen(true);
         },
         {7, 4, true, true}, {7, 4, true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        core::Game().Reset();
        core::PutSettingsInForce(c.file);
        if (c.mute) core::MuteForThisRun();
        if (c.fullscreen) core::FullscreenForThisRun();
        c.play();
        EXPECT_EQ(core::SettingsInForce(), c.inForce);
        ASSERT_TRUE(core::RememberSettings());
        EXPECT_EQ(ReadSettingsFile(), c.written);
    }
}

TEST_F(SettingsSceneTest, TheSwitchesShowAMutedFullscreenRunAndTheFirstPressChangesIt) {
    core::MuteForThisRun();
    core::FullscreenForThisRun();
    SettingsScene* settings = Open();
    ASSERT_NE(settings, nullptr);
    ASSERT_TRUE(settings->OffersFullscreen());
    EXPECT_FALSE(settings->ShowsSoundOn());
    EXPECT_TRUE(settings->ShowsFullscreenOn());

    stage.Tap(kFullscreenSwitch);
    EXPECT_FALSE(window.fullscreen) << "the first press leaves fullscreen";
    EXPECT_FALSE(settings->ShowsFullscreenOn());
    stage.Tap(kSoundSwitch);
    EXPECT_TRUE(core::Game().soundOn) << "the first press brings the sound";
    EXPECT_TRUE(settings->ShowsSoundOn());
}

TEST_F(SettingsSceneTest, TheFullscreenSwitchFollowsTheWindowWhileOpen) {
    SettingsScene* settings = Open();
    ASSERT_NE(settings, nullptr);
    EXPECT_FALSE(settings->ShowsFullscreenOn());
    for (bool on : {true, false, true}) {
        window.fullscreen = on;  // F11, or the window system
        stage.Frames(1);
        EXPECT_EQ(settings->ShowsFullscreenOn(), on);
    }
}

}  // namespace
