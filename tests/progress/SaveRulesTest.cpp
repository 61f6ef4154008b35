#include "progress/save/SaveGame.h"
#include "progress/save/SaveFile.h"
#include "progress/save/LevelWin.h"
#include "tests/progress/SaveTestFiles.h"

#include <cstring>
#include <memory>
#include <utility>

namespace {

class SaveRulesTest : public SaveDirTest {
protected:
    void SetUp() override {
        SaveDirTest::SetUp();
        v2 = std::make_unique<CMySaveV2>();
        save = v2->GetSaveV1();
    }
    // The whole object as it would be stored, to see that an operation changed nothing.
    SaveBytes snapshot() const {
        SaveBytes bytes(sizeof(CMySaveV2));
        std::memcpy(bytes.data(), v2.get(), bytes.size());
        return bytes;
    }
    int openLevelCount() {
        int open = 0;
        for (int chapter = 0; chapter < 4; ++chapter) {
            for (int level = 0; level < 20; ++level) open += save->SAVE_isOnLevel(chapter, level);
        }
        return open;
    }

    std::unique_ptr<CMySaveV2> v2;
    CMySave* save = nullptr;
};

TEST_F(SaveRulesTest, FreshObjectHoldsTheDefaults) {
    EXPECT_EQ(save->SAVE_GetMoney(), 0);
    EXPECT_EQ(save->SAVE_GetManipulation(), 1);
    EXPECT_EQ(save->SAVE_GetCannonTag(), 0);
    EXPECT_TRUE(save->SAVE_isOnLevel(0, 0));
    EXPECT_EQ(openLevelCount(), 1);
    EXPECT_TRUE(save->SAVE_GetIsCannon(0));
    EXPECT_FALSE(save->SAVE_GetIsCannon(1));
    EXPECT_TRUE(save->SAVE_GetIsCannon(2));
    EXPECT_TRUE(save->SAVE_GetIsCannon(3));
    for (int chapter = 0; chapter < 4; ++chapter) EXPECT_EQ(save->SAVE_GetStarChapters(chapter), 0);
    EXPECT_FALSE(v2->SAVE_IsIllegal_V2());
    EXPECT_FALSE(exists(kSaveV2FileName)) << "constructing the save object must not touch storage";
}

TEST_F(SaveRulesTest, SettersKeepTheMirrorInStep) {
    save->SAVE_SetMoney(123456);
    save->SAVE_SetManipulation(7);
    save->SAVE_SetIsCannon(1, true);
    save->SAVE_SetCannonTag(1);
    for (int chapter = 0; chapter < 4; ++chapter) {
        for (int level = 0; level < 20; ++level) {
            save->SAVE_SetOnOrOffLevel(chapter, level, 1);
            save->SAVE_SetStarLevel(chapter, level, 3);
            save->SAVE_SetScoresLevel(chapter, level, 30000 + level);
        }
    }
    EXPECT_FALSE(v2->SAVE_IsIllegal_V2());
    EXPECT_EQ(save->SAVE_GetMoney(), 123456);
    EXPECT_EQ(save->SAVE_GetManipulation(), 7);
    EXPECT_EQ(save->SAVE_GetCannonTag(), 1);
    EXPECT_EQ(save->SAVE_GetScoresLevel(3, 19), 30019);
    EXPECT_EQ(save->SAVE_GetStarLevel(2, 4), 3);
    for (int chapter = 0; chapter < 4; ++chapter) EXPECT_EQ(save->SAVE_GetStarChapters(chapter), 60);
    EXPECT_EQ(openLevelCount(), 80);
}

TEST_F(SaveRulesTest, OpenLevelNextFollowsChapterOrder) {
    EXPECT_EQ(save->SAVE_OpenLevelNext(0, 5), 0);
    EXPECT_TRUE(save->SAVE_isOnLevel(0, 6));

    EXPECT_EQ(save->SAVE_OpenLevelNext(0, 19), 0);
    EXPECT_TRUE(save->SAVE_isOnLevel(1, 0));

    EXPECT_FALSE(v2->SAVE_isOnLevel_4(0));
    EXPECT_EQ(save->SAVE_OpenLevelNext(2, 19), 0);
    EXPECT_TRUE(v2->SAVE_isOnLevel_4(0)) << "chapter 3 lives in the version-2 object";
    EXPECT_TRUE(save->SAVE_isOnLevel(3, 0));

    EXPECT_EQ(save->SAVE_OpenLevelNext(3, 4), 0);
    EXPECT_TRUE(v2->SAVE_isOnLevel_4(5));
    EXPECT_EQ(openLevelCount(), 5);

    const SaveBytes before = snapshot();
    EXPECT_EQ(save->SAVE_OpenLevelNext(3, 19), 1);
    EXPECT_EQ(snapshot(), before) << "after the last level nothing is opened";
}

TEST_F(SaveRulesTest, OutOfRangeAddressesAreIgnored) {
    const SaveBytes before = snapshot();
    const std::pair<int, int> outside[] = {{-1, 0}, {4, 0}, {0, -1}, {0, 20}, {3, 20}, {3, -5}, {1000, 1000}};
    for (const auto& [chapter, level] : outside) {
        save->SAVE_SetOnOrOffLevel(chapter, level, 1);
        save->SAVE_SetStarLevel(chapter, level, 3);
        save->SAVE_SetScoresLevel(chapter, level, 99);
        EXPECT_FALSE(save->SAVE_isOnLevel(chapter, level));
        EXPECT_EQ(save->SAVE_GetStarLevel(chapter, level), 0);
        EXPECT_EQ(save->SAVE_GetScoresLevel(chapter, level), 0);
    }
    for (int cannon : {-1, 4, 77}) {
        save->SAVE_SetIsCannon(cannon, true);
        save->SAVE_SetCannonTag(cannon);
        EXPECT_FALSE(save->SAVE_GetIsCannon(cannon));
    }
    EXPECT_EQ(save->SAVE_GetStarChapters(4), 0);
    EXPECT_EQ(snapshot(), before);
}

TEST_F(SaveRulesTest, CannonTagRefusesACannonThatIsNotOwned) {
    save->SAVE_SetCannonTag(2);
    EXPECT_EQ(save->SAVE_GetCannonTag(), 2);
    save->SAVE_SetCannonTag(1);
    EXPECT_EQ(save->SAVE_GetCannonTag(), 2) << "cannon 1 must be bought first";
    save->SAVE_SetIsCannon(1, true);
    save->SAVE_SetCannonTag(1);
    EXPECT_EQ(save->SAVE_GetCannonTag(), 1);
    EXPECT_FALSE(v2->SAVE_IsIllegal_V2());
}

TEST_F(SaveRulesTest, PlusManipulationCountsOnePropPerCall) {
    EXPECT_EQ(save->SAVE_PlusManipulation(), 1);
    EXPECT_EQ(save->SAVE_PlusManipulation(), 1);
    EXPECT_EQ(save->SAVE_GetManipulation(), 3);
    EXPECT_FALSE(v2->SAVE_IsIllegal_V2());
}

TEST_F(SaveRulesTest, WinningAgainWithALowerScoreKeepsTheBest) {
    const SaveLevelWinResult first = SAVE_RecordLevelWin(*save, 0, 3, 31000, 3, 460);
    EXPECT_TRUE(first.isNewRecord);
    EXPECT_EQ(first.coins, 460);

    const SaveLevelWinResult lower = SAVE_RecordLevelWin(*save, 0, 3, 12000, 1, 160);
    EXPECT_FALSE(lower.isNewRecord);
    EXPECT_EQ(save->SAVE_GetScoresLevel(0, 3), 31000);
    EXPECT_EQ(save->SAVE_GetStarLevel(0, 3), 3);
    EXPECT_EQ(lower.coins, 620) << "the coins are still paid";
    EXPECT_EQ(save->SAVE_GetMoney(), 620);
    EXPECT_TRUE(save->SAVE_isOnLevel(0, 4));

    const SaveLevelWinResult equal = SAVE_RecordLevelWin(*save, 0, 3, 31000, 2, 0);
    EXPECT_FALSE(equal.isNewRecord) << "only a strictly higher score is a record";
    EXPECT_EQ(save->SAVE_GetStarLevel(0, 3), 3);

    const SaveLevelWinResult chapter3 = SAVE_RecordLevelWin(*save, 3, 0, 8000, 1, 150);
    EXPECT_TRUE(chapter3.isNewRecord);
    EXPECT_EQ(v2->SAVE_GetScoresLevel_4(0), 8000);
    EXPECT_TRUE(v2->SAVE_isOnLevel_4(1));
    EXPECT_FALSE(v2->SAVE_IsIllegal_V2());
}

}  // namespace
