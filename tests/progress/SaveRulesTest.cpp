/*
 * Checks the rules that a SaveGame object keeps in memory: its defaults, index ranges, cannon
 * ownership, the order in which levels open and what a win records. Every test starts from a fresh
 * object, built after the base fixture has set up an empty writable directory. Tests act mostly
 * through save and ask v2, which owns the same object, whether its values still agree with their
 * mirror. Where an operation must change nothing, byte copies of the whole object from before and
 * after are compared.
 */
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
    // The base goes first so that the writable path names the test's own directory before the
    // object is built; the check that construction creates no file depends on this.
    void SetUp() override {
        SaveDirTest::SetUp();
        v2 = std::make_unique<SaveGame>();
        save = v2.get();
    }
    // The whole object as it would be stored, to see that an operation changed nothing.
    SaveBytes snapshot() const {
        // All bytes are copied, so a comparison also catches a change that no getter reports. The
        // memcpy needs SaveGame to stay trivially copyable.
        SaveBytes bytes(sizeof(SaveGame));
        std::memcpy(bytes.data(), v2.get(), bytes.size());
        return bytes;
    }
    int openLevelCount() {
        int open = 0;
        for (int chapter = 0; chapter < 4; ++chapter) {
            // An open level adds 1 and a closed one 0, so the total lies between 0 and 80.
            for (int level = 0; level < 20; ++level) open += save->IsLevelOpen(chapter, level);
        }
        return open;
    }

    std::unique_ptr<SaveGame> v2;
    // Borrowed from v2: both reach one object, so a change made through either is seen through the
    // other.
    SaveGame* save = nullptr;
};

TEST_F(SaveRulesTest, FreshObjectHoldsTheDefaults) {
    EXPECT_EQ(save->GetCoins(), 0);
    EXPECT_EQ(save->GetProps(), 1);
    EXPECT_EQ(save->GetCannon(), 0);
    EXPECT_TRUE(save->IsLevelOpen(0, 0));
    // Together with the line above, this proves that the other 79 levels are closed.
    EXPECT_EQ(openLevelCount(), 1);
    EXPECT_TRUE(save->OwnsCannon(0));
    EXPECT_FALSE(save->OwnsCannon(1));
    EXPECT_TRUE(save->OwnsCannon(2));
    EXPECT_TRUE(save->OwnsCannon(3));
    for (int chapter = 0; chapter < 4; ++chapter) EXPECT_EQ(save->GetChapterStars(chapter), 0);
    EXPECT_FALSE(v2->IsTampered());
    EXPECT_FALSE(exists(kSaveV2FileName)) << "constructing the save object must not touch storage";
}

TEST_F(SaveRulesTest, SettersKeepTheMirrorInStep) {
    save->SetCoins(123456);
    save->SetProps(7);
    // Ownership has to come before the selection, because SelectCannon ignores a cannon that is
    // not owned.
    save->SetCannonOwned(1, true);
    save->SelectCannon(1);
    for (int chapter = 0; chapter < 4; ++chapter) {
        for (int level = 0; level < 20; ++level) {
            save->SetLevelOpen(chapter, level, 1);
            save->SetLevelStars(chapter, level, 3);
            // The added level number gives each level of a chapter its own score, so 30019 read
            // back for level 19 cannot come from a neighbour's slot.
            save->SetBestScore(chapter, level, 30000 + level);
        }
    }
    EXPECT_FALSE(v2->IsTampered());
    EXPECT_EQ(save->GetCoins(), 123456);
    EXPECT_EQ(save->GetProps(), 7);
    EXPECT_EQ(save->GetCannon(), 1);
    EXPECT_EQ(save->GetBestScore(3, 19), 30019);
    EXPECT_EQ(save->GetLevelStars(2, 4), 3);
    for (int chapter = 0; chapter < 4; ++chapter) EXPECT_EQ(save->GetChapterStars(chapter), 60);
    EXPECT_EQ(openLevelCount(), 80);
}

TEST_F(SaveRulesTest, OpenLevelNextFollowsChapterOrder) {
    EXPECT_EQ(save->OpenNextLevel(0, 5), 0);
    EXPECT_TRUE(save->IsLevelOpen(0, 6));

    // Level 19 ends a chapter, so the next level is level 0 of the following chapter.
    EXPECT_EQ(save->OpenNextLevel(0, 19), 0);
    EXPECT_TRUE(save->IsLevelOpen(1, 0));

    EXPECT_FALSE(save->IsLevelOpen(3, 0));
    EXPECT_EQ(save->OpenNextLevel(2, 19), 0);
    EXPECT_TRUE(save->IsLevelOpen(3, 0));

    EXPECT_EQ(save->OpenNextLevel(3, 4), 0);
    EXPECT_TRUE(save->IsLevelOpen(3, 5));
    // One level open by default plus the four opened here: (0, 6), (1, 0), (3, 0) and (3, 5). The
    // levels passed in as just played are not opened themselves.
    EXPECT_EQ(openLevelCount(), 5);

    const SaveBytes before = snapshot();
    EXPECT_EQ(save->OpenNextLevel(3, 19), 1);
    EXPECT_EQ(snapshot(), before) << "after the last level nothing is opened";
}

TEST_F(SaveRulesTest, OutOfRangeAddressesAreIgnored) {
    const SaveBytes before = snapshot();
    // The pairs lie just past either end of each index as well as far outside. Chapter and level
    // need separate checks: a combined index of chapter * 20 + level would take {0, 20} for
    // chapter 1, level 0.
    const std::pair<int, int> outside[] = {{-1, 0}, {4, 0}, {0, -1}, {0, 20}, {3, 20}, {3, -5}, {1000, 1000}};
    for (const auto& [chapter, level] : outside) {
        save->SetLevelOpen(chapter, level, 1);
        save->SetLevelStars(chapter, level, 3);
        save->SetBestScore(chapter, level, 99);
        EXPECT_FALSE(save->IsLevelOpen(chapter, level));
        EXPECT_EQ(save->GetLevelStars(chapter, level), 0);
        EXPECT_EQ(save->GetBestScore(chapter, level), 0);
    }
    for (int cannon : {-1, 4, 77}) {
        save->SetCannonOwned(cannon, true);
        save->SelectCannon(cannon);
        EXPECT_FALSE(save->OwnsCannon(cannon));
    }
    EXPECT_EQ(save->GetChapterStars(4), 0);
    EXPECT_EQ(snapshot(), before);
}

TEST_F(SaveRulesTest, CannonTagRefusesACannonThatIsNotOwned) {
    save->SelectCannon(2);
    EXPECT_EQ(save->GetCannon(), 2);
    save->SelectCannon(1);
    EXPECT_EQ(save->GetCannon(), 2) << "cannon 1 must be bought first";
    save->SetCannonOwned(1, true);
    save->SelectCannon(1);
    EXPECT_EQ(save->GetCannon(), 1);
    EXPECT_FALSE(v2->IsTampered());
}

TEST_F(SaveRulesTest, PlusManipulationCountsOnePropPerCall) {
    // Both calls return 1 while the count goes from 1 to 2 to 3, so the result is the number
    // added, not the new total.
    EXPECT_EQ(save->AddProp(), 1);
    EXPECT_EQ(save->AddProp(), 1);
    EXPECT_EQ(save->GetProps(), 3);
    EXPECT_FALSE(v2->IsTampered());
}

TEST_F(SaveRulesTest, WinningAgainWithALowerScoreKeepsTheBest) {
    const LevelWinResult first = progress::RecordLevelWin(*save, 0, 3, 31000, 3, 460);
    EXPECT_TRUE(first.isNewRecord);
    EXPECT_EQ(first.coins, 460);

    // Score and stars keep their best values, but coins add up: 460 + 160 = 620.
    const LevelWinResult lower = progress::RecordLevelWin(*save, 0, 3, 12000, 1, 160);
    EXPECT_FALSE(lower.isNewRecord);
    EXPECT_EQ(save->GetBestScore(0, 3), 31000);
    EXPECT_EQ(save->GetLevelStars(0, 3), 3);
    EXPECT_EQ(lower.coins, 620) << "the coins are still paid";
    EXPECT_EQ(save->GetCoins(), 620);
    EXPECT_TRUE(save->IsLevelOpen(0, 4));

    const LevelWinResult equal = progress::RecordLevelWin(*save, 0, 3, 31000, 2, 0);
    EXPECT_FALSE(equal.isNewRecord) << "only a strictly higher score is a record";
    EXPECT_EQ(save->GetLevelStars(0, 3), 3);

    // Nothing in this test has opened (3, 0) first; the win is recorded and opens (3, 1) all the
    // same.
    const LevelWinResult chapter3 = progress::RecordLevelWin(*save, 3, 0, 8000, 1, 150);
    EXPECT_TRUE(chapter3.isNewRecord);
    EXPECT_EQ(v2->GetBestScore(3, 0), 8000);
    EXPECT_TRUE(v2->IsLevelOpen(3, 1));
    EXPECT_FALSE(v2->IsTampered());
}

}  // namespace
