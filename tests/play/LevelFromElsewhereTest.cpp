#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <mutex>
#include <string>
#include <type_traits>

#include "PlayStage.h"
#include "core/GameState.h"
#include "core/Saving.h"
#include "engine/platform/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/LabelAtlas.h"
#include "engine/scene/Menu.h"
#include "levels/LevelRecord.h"
#include "menus/ShopScene.h"
#include "physics/Simulation.h"
#include "play/PlayScene.h"
#include "play/PlayedLevel.h"
#include "progress/save/SaveGame.h"
#include "progress/save/SaveRecord.h"

// A level that is not in the catalogue is played through the real play scene like any other: it
// is built, fired at, won and summed up, and the catalogue's progress is left as it was.
namespace {

constexpr engine::Vec2 kCannon{100, 270};

// Every file of a directory with its bytes.
std::map<std::string, std::string> FilesIn(const std::filesystem::path& dir) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        files[entry.path().string()].assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    return files;
}

class LevelFromElsewhereTest : public PlayStage {
protected:
    void SetUp() override {
        core::Game().Reset();
        core::ReadSave();  // a save in use, as the game's: a win of a catalogue level writes it
        game = stage.EnterPlayScene(play::PlayedLevel::FromElsewhere(OneTargetAhead()));
        ASSERT_NE(game, nullptr);
        ReadyToFireWithoutThread();
    }

    // Steps the world without the thread until the outcome is decided, then lets the summary come.
    void FlyToTheSummary() {
        StepUntilDecided();
        ASSERT_TRUE(game->Summary().IsLevelOver()) << "the shot decided nothing";
        for (int i = 0; i < 150 && !game->IsPanelShown(); ++i) Frames(1);
    }
};

// The save object's bytes are the file's (every chapter, coins, props, cannons).
std::vector<unsigned char> SaveBytes() {
    const auto* bytes = reinterpret_cast<const unsigned char*>(core::Game().save.get());
    return {bytes, bytes + sizeof(SaveGame)};
}

TEST_F(LevelFromElsewhereTest, IsBuiltWonAndSummedUpWithoutTouchingTheCatalogueProgress) {
    EXPECT_FALSE(game->Played().address.has_value());
    ASSERT_NE(physics::Sim().world, nullptr);
    EXPECT_EQ(physics::Sim().world->scoredBodies.size(), 1u) << "the fixture's one target is built";
    EXPECT_EQ(game->Hud().LevelNumber()->getString(), "") << "no catalogue number in the HUD";

    const std::vector<unsigned char> saveBefore = SaveBytes();
    const auto filesBefore = FilesIn(scratch / "data");

    ASSERT_NE(game->FireShot(kCannon, b2Vec2(1, 0), false), nullptr);
    FlyToTheSummary();

    EXPECT_TRUE(game->Summary().IsLevelWon());
    EXPECT_TRUE(game->IsPanelShown());
    EXPECT_TRUE(game->Summary().IsShown(play::PanelButton::NextLevel)) << "the success summary is up";
    EXPECT_GT(game->Score(), 0);

    EXPECT_EQ(SaveBytes(), saveBefore) << "the save changed";
    EXPECT_EQ(FilesIn(scratch / "data"), filesBefore) << "a file was written";
}

// With no next level of its own, the next level button leads to the level select.
TEST_F(LevelFromElsewhereTest, NextLevelLeadsToTheLevelSelect) {
    ASSERT_NE(game->FireShot(kCannon, b2Vec2(1, 0), false), nullptr);
    FlyToTheSummary();
    game->OnNextLevel(nullptr);
    EXPECT_EQ(core::Game().sceneState, core::SceneCode::LevelSelect);
}

// The shop cannot make a level from elsewhere again by an address: its way back leads to the
// chapters instead.
TEST_F(LevelFromElsewhereTest, TheShopLeadsBackToTheChapters) {
    game->OnShop(nullptr);
    ASSERT_EQ(core::Game().sceneState, core::SceneCode::Shop);
    Frames(60);
    ShopScene* shop = nullptr;
    for (engine::Node* child : engine::Director::instance().getRunningScene()->getChildren())
        if (auto* layer = dynamic_cast<ShopScene*>(child)) shop = layer;
    ASSERT_NE(shop, nullptr);
    shop->OnBack(shop->BackButton().item);
    EXPECT_EQ(core::Game().sceneState, core::SceneCode::ChapterSelect);
}

}  // namespace
