/*
 * Runs the save through whole life cycles on real files: first start, restart, tampering,
 * truncation, carry-over from the legacy file and failed writes. Values are stored beside a
 * mirror, the value XORed with a mask, and most tests break one such pair and then watch where the
 * mismatch surfaces. Read checks part of the file and resets everything on failure; other values
 * are checked by the getter that reads them. A mismatch found that way in the version-1 part
 * resets that part in memory, while one in chapter 3 resets everything and rewrites the file.
 */
#include "progress/save/SaveGame.h"
#include "progress/save/SaveFile.h"
#include "tests/progress/SaveTestFiles.h"

#include <cerrno>
#include <cstring>
#include <memory>
#include <optional>

namespace {

using namespace save_layout;

// A stand-alone legacy record built byte by byte from the file format: the defaults plus the
// given coins and open levels, every value mirrored.
SaveBytes LegacyRecord(std::int32_t coins, std::initializer_list<std::pair<int, int>> openLevels) {
    SaveBytes bytes(kV1Size, 0);
    const std::uint8_t mask = kSaveMirrorMask;
    PutInt32(bytes, 0, 100);
    PutInt32(bytes, kV1Coins, coins);
    PutInt32(bytes, kV1Props, 1);
    for (int chapter = 0; chapter < 3; ++chapter) {
        for (int level = 0; level < 20; ++level) {
            // A level entry holds the open flag at byte 0, the stars at byte 1 and the best score
            // at byte 4. All are zero here, and zero XOR mask is the mask itself, so the mirrors
            // must be filled even for untouched levels.
            const std::size_t mirror = kV1Mirror + levelAt(chapter, level);
            bytes[mirror] = mask;
            bytes[mirror + 1] = mask;
            PutInt32(bytes, mirror + 4, mask);
        }
    }
    // Opening a level changes the flag and its mirror together; a flag without its mirror would
    // count as tampering.
    for (const auto& [chapter, level] : openLevels) {
        bytes[kV1Levels + levelAt(chapter, level)] = 1;
        bytes[kV1Mirror + levelAt(chapter, level)] = 1 ^ mask;
    }
    PutInt32(bytes, kV1Mirror + kMirrorProps, 1 ^ mask);
    PutInt32(bytes, kV1Mirror + kMirrorCoins, coins ^ mask);
    PutInt32(bytes, kV1Mirror + kMirrorReserved, mask);
    PutInt32(bytes, kV1Mirror + kMirrorCannonTag, mask);
    // Cannon 1 is the one not owned at the start, which is why the tests use it to tell progress
    // from defaults.
    const std::int32_t owned[4] = {1, 0, 1, 1};
    for (int cannon = 0; cannon < 4; ++cannon) {
        PutInt32(bytes, kV1Mirror + kMirrorCannons + 4 * cannon, owned[cannon] ^ mask);
        PutInt32(bytes, kV1Cannons + 4 * cannon, owned[cannon]);
    }
    return bytes;
}

class SaveFileTest : public SaveDirTest {
protected:
    // A stored game with some progress in every part of the file.
    void storeProgress() {
        SaveGame v2;
        // The result is ignored, but the call is needed: a Write before the first Read stores
        // nothing.
        v2.Read();
        SaveGame* save = &v2;
        save->SetCoins(4321);
        save->SetLevelOpen(0, 1, 1);
        save->SetLevelStars(0, 0, 2);
        save->SetBestScore(0, 0, 17000);
        save->SetLevelOpen(3, 0, 1);
        save->SetBestScore(3, 0, 6000);
        save->SetCannonOwned(1, true);
        save->SelectCannon(1);
        v2.Write(false);
    }
    // Each call builds a new object that knows only what is on disk, so it stands for a restart of
    // the game. The optional flag receives Read's verdict on the file.
    std::unique_ptr<SaveGame> startUp(bool* passed = nullptr) {
        auto v2 = std::make_unique<SaveGame>();
        const bool ok = v2->Read();
        if (passed) *passed = ok;
        return v2;
    }
    // Chapters 0..2, coins, props and cannons as on a fresh install.
    void expectV1Defaults(SaveGame* save) {
        // These getters can trigger a reset themselves, so a test that cares which read found the
        // damage must make that read before calling this.
        EXPECT_EQ(save->GetCoins(), 0);
        EXPECT_EQ(save->GetProps(), 1);
        EXPECT_EQ(save->GetCannon(), 0);
        EXPECT_TRUE(save->IsLevelOpen(0, 0));
        EXPECT_FALSE(save->IsLevelOpen(0, 1));
        EXPECT_FALSE(save->OwnsCannon(1));
        EXPECT_EQ(save->GetBestScore(0, 0), 0);
    }
    void expectDefaults(SaveGame& v2) {
        expectV1Defaults(&v2);
        EXPECT_FALSE(v2.IsLevelOpen(3, 0));
        EXPECT_FALSE(v2.IsTampered());
    }
    // Replaces a plain value in the stored file and leaves its mirror alone, so the two disagree.
    void tamper(std::size_t offset, std::int32_t value) {
        SaveBytes bytes = readFile(kSaveV2FileName);
        PutInt32(bytes, offset, value);
        writeFile(kSaveV2FileName, bytes);
    }
};

TEST_F(SaveFileTest, FirstRunWritesTheDefaults) {
    SaveGame v2;
    v2.Write(false);
    EXPECT_FALSE(exists(kSaveV2FileName)) << "nothing is written before the first read";

    // With no file to load, Read answers false and stores the defaults itself.
    EXPECT_FALSE(v2.Read());
    const SaveBytes stored = readFile(kSaveV2FileName);
    ASSERT_EQ(stored.size(), kV2Size);
    EXPECT_EQ(GetInt32(stored, kV2Record + kV1Coins), 0);
    EXPECT_EQ(GetInt32(stored, kV2Record + kV1Props), 1);
    EXPECT_EQ(stored[kV2Record + kV1Levels], 1);
    EXPECT_EQ(stored[kV2Record + kV1Levels + levelAt(0, 1)], 0);
    EXPECT_EQ(GetInt32(stored, kV2Record + kV1Cannons + 4), 0);
    EXPECT_EQ(stored[kV2ReservedMirror], kSaveMirrorMask);
    EXPECT_EQ(stored[kV2Record + kV1Levels + 2], 0) << "padding is written as zero";
    EXPECT_EQ(names(), std::vector<std::string>{kSaveV2FileName}) << "no temporary file is left";
    // A second start must accept the file that the first one wrote.
    expectDefaults(*startUp());
}

TEST_F(SaveFileTest, ProgressSurvivesARestart) {
    storeProgress();
    bool passed = false;
    auto v2 = startUp(&passed);
    EXPECT_TRUE(passed);
    SaveGame* save = v2.get();
    EXPECT_EQ(save->GetCoins(), 4321);
    EXPECT_TRUE(save->IsLevelOpen(0, 1));
    EXPECT_EQ(save->GetLevelStars(0, 0), 2);
    EXPECT_EQ(save->GetBestScore(0, 0), 17000);
    EXPECT_EQ(save->GetBestScore(3, 0), 6000);
    EXPECT_EQ(save->GetCannon(), 1);
    EXPECT_EQ(readFile(kSaveV2FileName).size(), kV2Size);
}

TEST_F(SaveFileTest, TamperedCoinsResetEverythingAtTheRead) {
    storeProgress();
    // The mirror still stands for 4321, and coins belong to what Read checks, so the file fails
    // before any getter runs.
    tamper(kV2Record + kV1Coins, 999999);
    bool passed = true;
    auto v2 = startUp(&passed);
    EXPECT_FALSE(passed);
    expectDefaults(*v2);
    EXPECT_EQ(GetInt32(readFile(kSaveV2FileName), kV2Record + kV1Coins), 0) << "the reset is written at once";
}

TEST_F(SaveFileTest, TamperedScorePassesTheReadAndResetsWhenRead) {
    storeProgress();
    tamper(kV2Record + kV1Levels + levelAt(0, 0) + 4, 99999999);
    bool passed = false;
    auto v2 = startUp(&passed);
    EXPECT_TRUE(passed) << "scores are not part of the version-1 test";
    SaveGame* save = v2.get();
    // Coins have to be read before the score. GetBestScore finds the mismatch and resets the
    // version-1 part, after which the 4321 is gone.
    EXPECT_EQ(save->GetCoins(), 4321);
    EXPECT_EQ(save->GetBestScore(0, 0), 0);
    expectV1Defaults(save);
    EXPECT_TRUE(save->IsLevelOpen(3, 0)) << "a version-1 reset leaves chapter 3 alone";
}

TEST_F(SaveFileTest, TamperedChapter3ScoreResetsEverythingAtTheNextStart) {
    storeProgress();
    // Chapter 3 has its own block, indexed like chapter 0. Unlike the version-1 scores, its scores
    // are part of Read's check, so 7000 against a mirror of 6000 fails at once.
    tamper(kV2Chapter3 + levelAt(0, 0) + 4, 7000);
    bool passed = true;
    auto v2 = startUp(&passed);
    EXPECT_FALSE(passed);
    expectDefaults(*v2);
}

TEST_F(SaveFileTest, Chapter3ValueChangedInMemoryResetsAndWritesAtOnce) {
    storeProgress();
    auto v2 = startUp();
    // A memory editor raising chapter 3 level 0's stars without the mirror.
    reinterpret_cast<unsigned char*>(v2.get())[kV2Chapter3 + levelAt(0, 0) + 1] = 3;
    // The mirror still says zero stars, so this getter does the reset and the write; the checks
    // below see its effects.
    EXPECT_EQ(v2->GetLevelStars(3, 0), 0);
    expectDefaults(*v2);
    const SaveBytes stored = readFile(kSaveV2FileName);
    EXPECT_EQ(GetInt32(stored, kV2Record + kV1Coins), 0) << "the full reset is written at once";
    EXPECT_EQ(stored[kV2Chapter3 + levelAt(0, 0)], 0);
}

TEST_F(SaveFileTest, ResetAnswersTheDefaults) {
    storeProgress();
    tamper(kV2Record + kV1Props, 9);  // props are only checked when read
    bool passed = false;
    auto v2 = startUp(&passed);
    EXPECT_TRUE(passed);
    SaveGame* save = v2.get();
    // Props must be read first: the 9 disagrees with its mirror of 1, and that read is what takes
    // the coins from 4321 to 0.
    EXPECT_EQ(save->GetProps(), 1);
    EXPECT_EQ(save->GetCoins(), 0);
    EXPECT_EQ(save->GetCannon(), 0);
    EXPECT_TRUE(save->IsLevelOpen(0, 0));
    EXPECT_TRUE(save->IsLevelOpen(3, 0)) << "a version-1 reset leaves chapter 3 alone";
    EXPECT_EQ(GetInt32(readFile(kSaveV2FileName), kV2Record + kV1Coins), 4321) << "not written until the next save";
}

TEST_F(SaveFileTest, PlusManipulationAfterAFailedCheckLeavesTwo) {
    storeProgress();
    tamper(kV2Record + kV1Props, 5);
    auto v2 = startUp();
    SaveGame* save = v2.get();
    // The stored 5 fails against its mirror, the reset puts the count back to 1, and the added
    // prop makes 2.
    EXPECT_EQ(save->AddProp(), 1);
    EXPECT_EQ(save->GetProps(), 2);
    EXPECT_EQ(save->GetCoins(), 0);
}

TEST_F(SaveFileTest, ShortFileTakesOnlyTheBytesPresent) {
    storeProgress();
    SaveBytes bytes = readFile(kSaveV2FileName);
    bytes.resize(kV2Record);  // chapter 3 only; the embedded record keeps its defaults
    writeFile(kSaveV2FileName, bytes);
    bool passed = false;
    auto v2 = startUp(&passed);
    EXPECT_TRUE(passed);
    SaveGame* save = v2.get();
    EXPECT_TRUE(save->IsLevelOpen(3, 0));
    EXPECT_EQ(save->GetBestScore(3, 0), 6000);
    EXPECT_EQ(save->GetCoins(), 0);
    EXPECT_EQ(readFile(kSaveV2FileName).size(), kV2Record) << "a passing read writes nothing";

    // What lies past the cut keeps its default and no longer agrees with the bytes that were read,
    // so this start resets and writes a full-size file.
    bytes.resize(100);  // cuts the chapter-3 mirror in half
    writeFile(kSaveV2FileName, bytes);
    auto cut = startUp(&passed);
    EXPECT_FALSE(passed);
    expectDefaults(*cut);
    EXPECT_EQ(readFile(kSaveV2FileName).size(), kV2Size);
}

TEST_F(SaveFileTest, LegacyFileIsCarriedOverAndDeleted) {
    writeFile(kSaveV1FileName, LegacyRecord(5000, {{0, 0}, {1, 0}}));
    auto v2 = startUp();
    EXPECT_FALSE(exists(kSaveV1FileName));
    ASSERT_EQ(readFile(kSaveV2FileName).size(), kV2Size);

    // The old file is gone by now, so this start proves that the progress reached the new one.
    bool passed = false;
    auto next = startUp(&passed);
    EXPECT_TRUE(passed);
    SaveGame* save = next.get();
    EXPECT_EQ(save->GetCoins(), 5000);
    EXPECT_TRUE(save->IsLevelOpen(1, 0));
    EXPECT_TRUE(save->IsLevelOpen(0, 0));
    EXPECT_FALSE(save->IsLevelOpen(3, 0));
    EXPECT_EQ(save->GetProps(), 1);
}

TEST_F(SaveFileTest, FailingLegacyFileIsReplacedByTheDefaults) {
    SaveBytes legacy = LegacyRecord(5000, {{0, 0}, {1, 0}});
    // Only the plain coins change; their mirror still stands for 5000.
    PutInt32(legacy, kV1Coins, 80000);
    writeFile(kSaveV1FileName, legacy);
    auto v2 = startUp();
    EXPECT_FALSE(exists(kSaveV1FileName));
    expectDefaults(*v2);
    expectDefaults(*startUp());
}

TEST_F(SaveFileTest, LegacyFileStaysWhenTheNewFileCannotBeWritten) {
    writeFile(kSaveV1FileName, LegacyRecord(5000, {{0, 0}}));
    failTemporaries(engine::FileCall::Open, ENOSPC);  // the new file cannot be created
    startUp();
    EXPECT_TRUE(exists(kSaveV1FileName)) << "the old progress must not be lost";
    EXPECT_FALSE(exists(kSaveV2FileName));
    // The failed write happened inside Read, so its outcome is fetched here instead of from a
    // Write call.
    const std::optional<SaveFileWrite> carryOver = SaveGame::TakeOwnWrite();
    ASSERT_TRUE(carryOver);
    EXPECT_FALSE(carryOver->written);
    EXPECT_NE(carryOver->failure.find(std::strerror(ENOSPC)), std::string::npos) << carryOver->failure;

    // Clearing the hook lets files be created again, and the next start completes the carry-over
    // from the legacy file that was kept.
    engine::SetFileFaultHook({});
    auto v2 = startUp();
    EXPECT_EQ(v2->GetCoins(), 5000);
    EXPECT_FALSE(exists(kSaveV1FileName));
}

TEST_F(SaveFileTest, FailedWriteLeavesTheOldFile) {
    storeProgress();
    const SaveBytes before = readFile(kSaveV2FileName);
    // The game starts before the fault is set, so the failure falls on the Write below.
    auto v2 = startUp();
    v2->SetCoins(1);
    failTemporaries(engine::FileCall::Open, EACCES);
    const std::optional<SaveFileWrite> write = v2->Write(false);
    ASSERT_TRUE(write);
    EXPECT_FALSE(write->written);
    EXPECT_NE(write->failure.find(kSaveV2FileName), std::string::npos) << write->failure;
    // The stored bytes must be identical, still with 4321 coins, although the object in memory
    // already holds 1.
    EXPECT_EQ(readFile(kSaveV2FileName), before);
}

}  // namespace
