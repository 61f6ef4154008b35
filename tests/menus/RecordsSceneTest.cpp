#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "MenuStage.h"
#include "core/GameState.h"
#include "engine/scene/LabelAtlas.h"
#include "menus/RecordsScene.h"
#include "progress/save/SaveGame.h"
#include "progress/save/SaveFile.h"
#include "progress/save/SaveRecord.h"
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
        core::Game().sceneState = core::SceneRecords;
        stage.Run(RecordsScene::scene());
        stage.Frames(1);
        return stage.Layer<RecordsScene>();
    }
};

// A chapter's page counts its stars, its won and its three-starred levels and prints every best
// score, from the save as it is stored.
TEST_F(RecordsSceneTest, AChaptersPageSumsItsLevelsAndPrintsEveryBestScore) {
    SaveRecord& save = core::SaveRecord();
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
    SaveRecord& save = core::SaveRecord();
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

// Looking is not checking: a best score out of step with its mirror is shown as stored and stays
// so (reading it through the checked getter would reset the whole record, coins and all).
TEST_F(RecordsSceneTest, LookingNeverResetsARecordOutOfStepWithItsMirror) {
    using namespace save_layout;
    SaveRecord& save = core::SaveRecord();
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
    ASSERT_EQ(core::SaveRecord().RawBestScore(0, 2), 99999);

    RecordsScene* records = Open();
    ASSERT_NE(records, nullptr);
    EXPECT_EQ(PrintedOnPage(*records)[3 + 2 * 2 + 1], "99999");
    EXPECT_EQ(core::SaveRecord().RawBestScore(0, 2), 99999) << "the records changed the save";
    EXPECT_EQ(core::SaveRecord().RawCoins(), 500);
}

}  // namespace
