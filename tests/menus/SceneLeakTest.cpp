#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include "MenuStage.h"
#include "core/GameState.h"
#include "engine/base/Ref.h"
#include "engine/platform/Director.h"
#include "menus/LevelSelectScene.h"
#include "menus/StoryScene.h"
#include "menus/ChapterSelectScene.h"
#include "menus/ChapterSelectPageTwoScene.h"
#include "menus/MainMenuScene.h"

namespace {

struct SceneCase {
    const char* name;
    core::SceneCode code;
    std::function<engine::Scene*()> make;
    friend void PrintTo(const SceneCase& c, std::ostream* os) { *os << c.name; }
};

class MenuSceneLeak : public testing::TestWithParam<SceneCase> {
protected:
    MenuStage& stage = MenuStage::instance();
    void SetUp() override { stage.Restart(true); }
    void TearDown() override { stage.Stop(); }

    // Shows the scene for a while, then leaves it for an empty one, as far as the pool drain.
    void Visit(const SceneCase& c) {
        core::Game().sceneState = c.code;
        engine::Director::instance().replaceScene(c.make());
        stage.Wait(0.5f);
        // A code no menu answers to: the main menu would otherwise take its exit for the game's end.
        core::Game().sceneState = core::SceneCode::Play;
        engine::Director::instance().replaceScene(engine::Scene::create());
        stage.Frames(2);
    }
};

TEST_P(MenuSceneLeak, LeavingTheSceneFreesEverythingItMade) {
    stage.Run(engine::Scene::create());
    stage.Frames(1);
    Visit(GetParam());  // the first visit also fills the texture cache
    const std::size_t before = engine::Ref::liveCount();
    for (int i = 0; i < 3; ++i) Visit(GetParam());
    EXPECT_EQ(engine::Ref::liveCount(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Scenes, MenuSceneLeak,
    testing::Values(
        SceneCase{"MainMenu", core::SceneCode::MainMenu, [] { return MainMenuScene::scene(); }},
        SceneCase{"Chapters", core::SceneCode::ChapterSelect, [] { return ChapterSelectScene::scene(); }},
        SceneCase{"PageTwo", core::SceneCode::ChapterSelectPageTwo, [] { return ChapterSelectPageTwoScene::scene(); }},
        SceneCase{"Levels", core::SceneCode::LevelSelect, [] { return LevelSelectScene::scene(); }},
        SceneCase{"OpeningStory", core::SceneCode::Story, [] { return StoryScene::scene(core::SceneCode::LevelSelect, core::LevelAddress{0, 0}); }},
        SceneCase{"ClosingStory", core::SceneCode::Story, [] { return StoryScene::scene(core::SceneCode::Play); }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
