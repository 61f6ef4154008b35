#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "MenuStage.h"
#include "core/GameState.h"
#include "art/ArtRegions.h"
#include "engine/scene/LabelAtlas.h"
#include "engine/scene/Sprite.h"
#include "menus/RecordsScene.h"
#include "progress/save/SaveGame.h"
#include "progress/save/SaveFile.h"
#include "tests/progress/SaveLayout.h"

namespace {

// Every number a records page prints, in the order it builds them.
std::vector<std::string> PrintedOnPage(const RecordsScene& scene) {
    std::vector<std::string> printed;
    std::function<void(engine::Node*)> walk = [&](engine::Node* node) {
        if (auto* label = dynamic_cast<engine::LabelAtlas*>(node)) printed.push_back(label->getString());
        for (engine::Node* child : node->getChildren()) walk(child);
    };
    walk(const_cast<RecordsScene*>(&scene));
    return printed;
}

class RecordsSceneTest : public testing::Test {
protected:
    MenuStage& stage = MenuStage::instance();
    void SetUp() override { stage.Restart(true); }
    void TearDown() override { stage.Stop(); }

    RecordsScene* Open() {
        core::Game().sceneState = core::SceneCode::Records;
        stage.Run(RecordsScene::scene());
        stage.Frames(1);
        return stage.Layer<RecordsScene>();
    }
};

// A chapter's page counts its stars, its won and its three-starred levels and prints every best
// score, from the save as it is stored.
TEST_F(RecordsSceneTest, AChaptersPageSumsItsLevelsAndPrintsEveryBestScore) {
    SaveGame& save = core::Save();
    save.SetBestScore(1, 0, 33277);
    save.SetLevelStars(1, 0, 3);
    save.SetBestScore(1, 4, 6120);
    save.SetLevelStars(1, 4, 1);
    RecordsScene* records = Open();
    ASSERT_NE(records, nullptr);
    records->TurnTo(1);
    const std::vector<std::string> printed = PrintedOnPage(*records);
    // Stars, levels won, three-starred; then level number and best score, level by level.
    ASSERT_GE(printed.size(), 3u + 2 * 20);
    EXPECT_EQ(printed[0], "4/60");
    EXPECT_EQ(printed[1], "2/20");
    EXPECT_EQ(printed[2], "1/20");
    EXPECT_EQ(printed[3], "1");
    EXPECT_EQ(printed[4], "33277");
    EXPECT_EQ(printed[3 + 2 * 4], "5");
    EXPECT_EQ(printed[3 + 2 * 4 + 1], "6120");
    EXPECT_EQ(printed[3 + 2 * 19 + 1], "0");
    // The first chapter's page knows nothing of those.
    records->TurnTo(0);
    EXPECT_EQ(PrintedOnPage(*records)[0], "0/60");
}

// A stored star count above three (its mirror in step) is three stars as far as the records go.
TEST_F(RecordsSceneTest, ThreeStarsCountAsThreeOrMore) {
    SaveGame& save = core::Save();
    const std::uint8_t stars[] = {2, 3, 4, 255};
    for (int level = 0; level < 4; ++level) {
        save.SetBestScore(2, level, 6000);
        save.SetLevelStars(2, level, stars[level]);
    }
    RecordsScene* records = Open();
    ASSERT_NE(records, nullptr);
    records->TurnTo(2);
    ASSERT_GE(PrintedOnPage(*records).size(), 3u);
    EXPECT_EQ(PrintedOnPage(*records)[2], "3/20");
}

// A level is won once it holds a star; a score without one (a damaged or hand-made save) is not a win.
TEST_F(RecordsSceneTest, LevelsWonCountTheLevelsWithAStar) {
    SaveGame& save = core::Save();
    save.SetBestScore(2, 0, 4000);  // scores and no star
    save.SetBestScore(2, 3, 3000);
    save.SetBestScore(2, 1, 9000);
    save.SetLevelStars(2, 1, 1);
    save.SetLevelStars(2, 2, 2);  // a star and no score
    RecordsScene* records = Open();
    ASSERT_NE(records, nullptr);
    records->TurnTo(2);
    EXPECT_EQ(PrintedOnPage(*records)[1], "2/20");
}

// Every number of a full chapter's page, at its widest ("60/60", "20/20", five-digit scores), lies
// inside the panel's frame.
TEST_F(RecordsSceneTest, AFullChaptersFiguresStayInsideThePanel) {
    // The panel picture's rim and its inner line lie within 9 pixels of its edges; a little more
    // keeps a figure off them.
    constexpr float kFrame = 12;
    SaveGame& save = core::Save();
    for (int level = 0; level < 20; ++level) {
        save.SetBestScore(1, level, 99999);
        save.SetLevelStars(1, level, 3);
    }
    RecordsScene* records = Open();
    ASSERT_NE(records, nullptr);
    records->TurnTo(1);
    ASSERT_EQ(PrintedOnPage(*records)[0], "60/60");
    ASSERT_EQ(PrintedOnPage(*records)[2], "20/20");

    struct Box {
        engine::Vec2 low, high;
    };
    auto worldBox = [](const engine::Node* node) {
        const engine::Size size = node->getContentSize();
        return Box{node->convertToWorldSpace({0, 0}), node->convertToWorldSpace({size.width, size.height})};
    };
    std::optional<Box> panel;
    std::vector<const engine::LabelAtlas*> labels;
    std::function<void(const engine::Node*)> walk = [&](const engine::Node* node) {
        if (auto* sprite = dynamic_cast<const engine::Sprite*>(node);
            sprite && sprite->getTextureRect() == art::kComfortPanel.rect && sprite->isVisible())
            panel = worldBox(sprite);
        if (auto* label = dynamic_cast<const engine::LabelAtlas*>(node)) labels.push_back(label);
        for (const engine::Node* child : node->getChildren()) walk(child);
    };
    walk(records);
    ASSERT_TRUE(panel);
    ASSERT_EQ(labels.size(), 3u + 2 * 20);
    for (const engine::LabelAtlas* label : labels) {
        SCOPED_TRACE(label->getString());
        const Box box = worldBox(label);
        EXPECT_GE(box.low.x, panel->low.x + kFrame);
        EXPECT_LE(box.high.x, panel->high.x - kFrame);
        EXPECT_GE(box.low.y, panel->low.y + kFrame);
        EXPECT_LE(box.high.y, panel->high.y - kFrame);
    }
}

// Looking is not checking: a best score out of step with its mirror is shown as stored and stays
// so (reading it through the checked getter would reset the whole record, coins and all).
TEST_F(RecordsSceneTest, LookingNeverResetsARecordOutOfStepWithItsMirror) {
    using namespace save_layout;
    SaveGame& save = core::Save();
    save.SetCoins(500);
    save.SetBestScore(0, 2, 7000);
    core::Game().save->Write(true);
    const std::string path = SaveFilePath(kSaveV2FileName);
    SaveBytes bytes;
    {
        std::ifstream in(path, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    PutInt32(bytes, kV2Record + kV1Levels + levelAt(0, 2) + 4, 99999);
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(bytes.data()),
                                                                  std::streamsize(bytes.size()));
    core::Game().save->Read();
    ASSERT_EQ(core::Save().RawBestScore(0, 2), 99999);

    RecordsScene* records = Open();
    ASSERT_NE(records, nullptr);
    EXPECT_EQ(PrintedOnPage(*records)[3 + 2 * 2 + 1], "99999");
    EXPECT_EQ(core::Save().RawBestScore(0, 2), 99999) << "the records changed the save";
    EXPECT_EQ(core::Save().RawCoins(), 500);
}

}  // namespace
