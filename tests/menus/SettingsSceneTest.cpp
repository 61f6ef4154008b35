#include <gtest/gtest.h>

#include "MenuStage.h"
#include "core/GameState.h"
#include "menus/LicencesScene.h"
#include "menus/SettingsScene.h"

namespace {

constexpr engine::Vec2 kBack{28, 10};
constexpr engine::Vec2 kLicences{480, 112};

class SettingsSceneTest : public testing::Test {
protected:
    MenuStage& stage = MenuStage::instance();
    void SetUp() override { stage.Restart(true); }
    void TearDown() override { stage.Stop(); }

    SettingsScene* Open() {
        core::Game().sceneState = core::SceneSettings;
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
        EXPECT_EQ(core::Game().sceneState, core::SceneLicences);
        stage.Wait(0.9f);
        ASSERT_NE(stage.Layer<LicencesScene>(), nullptr);
        if (backKey)
            stage.Back();
        else
            stage.Tap(kBack);
        EXPECT_EQ(core::Game().sceneState, core::SceneSettings);
        stage.Wait(0.9f);
        EXPECT_NE(stage.Layer<SettingsScene>(), nullptr);
        stage.Stop();
    }
}

}  // namespace
