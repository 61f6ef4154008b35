/*
 * Drives SaveGame through failing, interrupted and impossible file calls, then checks what the run
 * plays with and which files changed on disk. The usual path is to store progress with one
 * SaveGame, install a fault or damage the file, read into a fresh SaveGame as the next start
 * would, and try to write. Files are compared byte for byte with a copy taken before the fault, so
 * even a rewrite of the same kind of data would show. The fault hook is not tied to a SaveGame: it
 * stays in force across objects until it is replaced or cleared.
 */
#include "engine/platform/FileFaults.h"
#include "progress/save/SaveGame.h"
#include "progress/save/SaveFile.h"
#include "tests/progress/SaveTestFiles.h"

#include <cerrno>
#include <cstring>
#include <filesystem>

// A save file that is there but cannot be opened or read is not a first start: whatever it holds
// stays on disk, the run plays from the defaults, and nothing in this run writes over it.

namespace {

using engine::FileCall;
using namespace save_layout;

// Differs from the default 0 and from the 1, 7 and 55 set by later runs, so a coin count tells
// which run or file it came from.
constexpr std::int32_t kStoredCoins = 123456;

// Fails calls of one kind on files whose path ends in `name`; `times` of them, or all.
struct Fault {
    FileCall call;
    // The errno value the hook hands back as the result of the failed call.
    int error;
    const char* name;
    // A negative count is never decremented, so the fault has no end; 1 fails the first matching
    // call and lets the next one through.
    int times = -1;
};

// Each SaveGame in a test stands for one run of the game; the save directory and the hook outlive
// it.
class SaveReadFailureTest : public SaveDirTest {
protected:
    // The hook goes before the base class cleans up, so no fault is left for that work or for the
    // next test, even when an ASSERT ended this one early.
    void TearDown() override {
        engine::SetFileFaultHook({});
        SaveDirTest::TearDown();
    }

    void inject(Fault fault) {
        // The count lives on the heap because std::function may copy the lambda, and all copies
        // must count down together.
        auto left = std::make_shared<int>(fault.times);
        engine::SetFileFaultHook([fault, left](FileCall call, const std::string& path) {
            const std::string name = fault.name;
            // The length is compared first: with a path shorter than the name the subtraction
            // would wrap around and compare would throw.
            const bool matches = call == fault.call && path.size() >= name.size() &&
                                 path.compare(path.size() - name.size(), name.size(), name) == 0;
            // Returning 0 lets the call go ahead; a spent count of 0 does the same for matching
            // calls.
            if (!matches || *left == 0) return 0;
            if (*left > 0) --*left;
            return fault.error;
        });
    }

    // A stored game: coins, a level of chapter 1 and of chapter 3 open.
    void storeProgress(const char* fileName = kSaveV2FileName) {
        SaveGame v2;
        // Starts from whatever is on disk, so a call in a later round builds on the file the
        // earlier round left.
        v2.Read();
        v2.SetCoins(kStoredCoins);
        v2.SetLevelOpen(1, 0, 1);
        v2.SetLevelOpen(3, 0, 1);
        if (std::strcmp(fileName, kSaveV2FileName) == 0) {
            v2.Write(false);
        } else {
            // The legacy file alone, as an older version of the game left it.
            const auto* record = reinterpret_cast<const std::uint8_t*>(&v2) + kV2Record;
            // The object's memory has the layout of the file, so bytes 324 to 1355 are the
            // version-1 record. Chapter 3 lies before them and is not carried into the legacy
            // file.
            SaveBytes bytes(record, record + kV1Size);
            // Read on an empty directory writes a version-2 file of defaults, which would be read
            // in preference to the legacy one.
            std::filesystem::remove(file(kSaveV2FileName));
            writeFile(kSaveV1FileName, bytes);
        }
    }

    // Everything a run can do that writes the save: the background and the main menu's exit, and
    // the forced write of the reset after a chapter-3 value is found out of step.
    static void tryEveryWrite(SaveGame& v2) {
        // A changed value makes an overwrite visible: the stored files hold 123456 coins, not 7.
        v2.SetCoins(7);
        v2.Write(false);
        v2.Write(true);
    }
};

TEST_F(SaveReadFailureTest, ASaveThatCannotBeOpenedOrReadIsKeptAndNeverWrittenOver) {
    // The last case fails one read only, so it also shows that EIO is not retried: a second
    // attempt would have succeeded.
    const Fault faults[] = {
        {FileCall::Open, EACCES, kSaveV2FileName}, {FileCall::Open, EIO, kSaveV2FileName},
        {FileCall::Open, EMFILE, kSaveV2FileName}, {FileCall::Open, ENOMEM, kSaveV2FileName},
        {FileCall::Read, EIO, kSaveV2FileName},    {FileCall::Read, EIO, kSaveV2FileName, 1},
    };
    for (const Fault& fault : faults) {
        SCOPED_TRACE(std::string(fault.call == FileCall::Open ? "open: " : "read: ") + std::strerror(fault.error));
        storeProgress();
        const SaveBytes stored = readFile(kSaveV2FileName);
        inject(fault);
        SaveGame v2;
        EXPECT_FALSE(v2.Read());
        // With the fault gone the disk would accept a write, so an untouched file below is due to
        // what the object remembers from its failed read.
        engine::SetFileFaultHook({});

        EXPECT_TRUE(v2.IsUnreadable());
        EXPECT_NE(SaveGame::UnreadableReason().find(kSaveV2FileName), std::string::npos);
        EXPECT_NE(SaveGame::UnreadableReason().find(std::strerror(fault.error)), std::string::npos);
        EXPECT_EQ(v2.GetCoins(), 0) << "the run plays from the defaults";
        EXPECT_FALSE(v2.IsLevelOpen(1, 0));
        EXPECT_FALSE(v2.IsTampered());
        tryEveryWrite(v2);
        EXPECT_EQ(readFile(kSaveV2FileName), stored) << "the file on disk is untouched";
        EXPECT_EQ(names(), (std::vector<std::string>{kSaveV2FileName, kSaveRecoveredFileName}))
            << "this run's progress is beside it, and no temporary file is left";
        // An unreadable run picks up a recovered file if there is one, so the next round would
        // start with 7 coins instead of the defaults.
        std::filesystem::remove(file(kSaveRecoveredFileName));

        SaveGame later;  // the next start, once the file can be read again
        EXPECT_TRUE(later.Read());
        EXPECT_EQ(later.GetCoins(), kStoredCoins);
        // The reason belongs to the class, not to an object, and a good read has to clear what the
        // earlier run left.
        EXPECT_TRUE(SaveGame::UnreadableReason().empty());
    }
}

TEST_F(SaveReadFailureTest, AnInterruptedOpenOrReadIsTriedAgain) {
    for (FileCall call : {FileCall::Open, FileCall::Read}) {
        storeProgress();
        // One EINTR, then the count is spent and the hook returns 0, so it can stay installed
        // while the next round stores its progress.
        inject({call, EINTR, kSaveV2FileName, 1});
        SaveGame v2;
        EXPECT_TRUE(v2.Read());
        EXPECT_FALSE(v2.IsUnreadable());
        EXPECT_EQ(v2.GetCoins(), kStoredCoins);
        EXPECT_TRUE(v2.IsLevelOpen(3, 0));
    }
}

TEST_F(SaveReadFailureTest, ADirectoryInPlaceOfTheSaveIsNotAFirstStart) {
    // A real failure without the hook: the path exists but holds no file that can be read.
    std::filesystem::create_directory(file(kSaveV2FileName));
    SaveGame v2;
    EXPECT_FALSE(v2.Read());
    EXPECT_TRUE(v2.IsUnreadable());
    tryEveryWrite(v2);
    EXPECT_TRUE(std::filesystem::is_directory(file(kSaveV2FileName)));
    // Nothing may be put inside the directory either.
    EXPECT_TRUE(std::filesystem::is_empty(file(kSaveV2FileName)));
}

TEST_F(SaveReadFailureTest, AnUnreadableLegacyFileIsNeitherReplacedNorSkipped) {
    for (FileCall call : {FileCall::Open, FileCall::Read}) {
        storeProgress(kSaveV1FileName);
        const SaveBytes legacy = readFile(kSaveV1FileName);
        inject({call, EIO, kSaveV1FileName});
        SaveGame v2;
        EXPECT_FALSE(v2.Read());
        engine::SetFileFaultHook({});
        EXPECT_TRUE(v2.IsUnreadable());
        EXPECT_NE(SaveGame::UnreadableReason().find(kSaveV1FileName), std::string::npos);
        tryEveryWrite(v2);
        EXPECT_EQ(readFile(kSaveV1FileName), legacy);
        EXPECT_FALSE(exists(kSaveV2FileName)) << "a new file would hide the legacy one from every later start";

        SaveGame later;
        later.Read();
        EXPECT_EQ(later.GetCoins(), kStoredCoins) << "carried over once it can be read";
        // This time the carry-over was written, so the legacy file is removed.
        EXPECT_FALSE(exists(kSaveV1FileName));
    }
}

TEST_F(SaveReadFailureTest, ALegacyFileBesideAVersionTwoFileThatPassesIsLeftAsItIs) {
    // An empty version-2 file passes its check (the defaults stand), as does a good one: only a
    // carry-over that was written makes the legacy file go.
    storeProgress(kSaveV1FileName);
    const SaveBytes legacy = readFile(kSaveV1FileName);
    for (const bool empty : {true, false}) {
        SCOPED_TRACE(empty ? "an empty version-2 file" : "a good version-2 file");
        if (empty) writeFile(kSaveV2FileName, {});
        else storeProgress();
        // Put back after the version-2 file is prepared, so each round starts with the same legacy
        // bytes whatever the steps before did.
        writeFile(kSaveV1FileName, legacy);
        SaveGame v2;
        EXPECT_TRUE(v2.Read());
        // In the empty round 123456 would mean the legacy file had been read. In the good round
        // both files hold that amount, so only the byte comparison below tells.
        EXPECT_EQ(v2.GetCoins(), empty ? 0 : kStoredCoins);
        v2.Write(false);
        EXPECT_EQ(readFile(kSaveV1FileName), legacy) << "the legacy file's coins and progress are kept";
    }
}

TEST_F(SaveReadFailureTest, ALegacyFileBesideADamagedSaveStays) {
    storeProgress(kSaveV1FileName);
    const SaveBytes legacy = readFile(kSaveV1FileName);
    // The size is right, so it is the contents that fail the check.
    writeFile(kSaveV2FileName, SaveBytes(kV2Size, 0x5a));
    SaveGame v2;
    EXPECT_FALSE(v2.Read());
    EXPECT_EQ(readFile(kSaveV1FileName), legacy) << "only a good new file makes the old one stale";
}

TEST_F(SaveReadFailureTest, AFailedWriteLeavesTheOldFileWhole) {
    storeProgress();
    const SaveBytes stored = readFile(kSaveV2FileName);
    SaveGame v2;
    ASSERT_TRUE(v2.Read());
    // Gives the write something new to store; the file must still hold 123456 afterwards.
    v2.SetCoins(1);
    for (int error : {ENOSPC, EIO}) {
        failTemporaries(FileCall::Write, error);
        const std::optional<SaveFileWrite> write = v2.Write(false);
        // A write that was tried and failed still returns a value, with the error text in it; an
        // empty optional means no write was due. The second round also needs the failed write to
        // be tried again.
        ASSERT_TRUE(write);
        EXPECT_FALSE(write->written);
        EXPECT_NE(write->failure.find(std::strerror(error)), std::string::npos) << write->failure;
        EXPECT_EQ(readFile(kSaveV2FileName), stored) << std::strerror(error);
        EXPECT_EQ(names(), std::vector<std::string>{kSaveV2FileName}) << "the temporary file is gone";
    }
}

TEST_F(SaveReadFailureTest, AnUnreadableSavesRunGoesBesideItAndTheNextSuchRunGoesOnFromThere) {
    storeProgress();
    const SaveBytes stored = readFile(kSaveV2FileName);
    // Has no count, so the save stays unreadable for both runs below, until the hook is cleared.
    inject({FileCall::Open, EACCES, kSaveV2FileName});
    {
        SaveGame v2;
        v2.Read();
        // The place is settled by Read, before anything has been written there.
        EXPECT_EQ(v2.KeptIn(), kSaveRecoveredFileName);
        v2.SetCoins(55);
        const std::optional<SaveFileWrite> write = v2.Write(false);
        ASSERT_TRUE(write && write->written);
    }
    const SaveBytes recovered = readFile(kSaveRecoveredFileName);
    // Stops the test here on a short file, since the index below is not range-checked.
    ASSERT_EQ(recovered.size(), kV2Size);
    EXPECT_EQ(recovered[kV2Loaded], 1) << "the same layout as a save, ready to take its place";
    {
        SaveGame next;  // the save still cannot be read
        next.Read();
        EXPECT_TRUE(next.IsUnreadable());
        // 55 rather than 0: the second run loads the recovered file instead of starting again from
        // the defaults.
        EXPECT_EQ(next.GetCoins(), 55);
    }
    engine::SetFileFaultHook({});
    EXPECT_EQ(readFile(kSaveV2FileName), stored) << "never written over";
    // The recovered file put in the save's place is a save like any other.
    writeFile(kSaveV2FileName, recovered);
    SaveGame moved;
    EXPECT_TRUE(moved.Read());
    EXPECT_EQ(moved.GetCoins(), 55);
}

TEST_F(SaveReadFailureTest, WhenTheRecoveredFileCannotBeReadEitherNothingIsWritten) {
    std::filesystem::create_directory(file(kSaveV2FileName));
    inject({FileCall::Open, EIO, kSaveRecoveredFileName});
    // The filler is never parsed, as the open fails; it only has to be recognisable if something
    // replaces it.
    writeFile(kSaveRecoveredFileName, SaveBytes(kV2Size, 7));
    SaveGame v2;
    v2.Read();
    EXPECT_TRUE(v2.IsUnreadable());
    // An empty name means this run has nowhere to keep its progress.
    EXPECT_EQ(v2.KeptIn(), "");
    EXPECT_NE(SaveGame::UnreadableReason().find(kSaveRecoveredFileName), std::string::npos);
    // Cleared so that a write to the recovered file could succeed if one were tried.
    engine::SetFileFaultHook({});
    tryEveryWrite(v2);
    EXPECT_FALSE(v2.Write(false)) << "no write is due";
    EXPECT_EQ(readFile(kSaveRecoveredFileName), SaveBytes(kV2Size, 7));
}

TEST_F(SaveReadFailureTest, TheGamesFilesAreTheOwnersAlone) {
    storeProgress();
    const auto perms = std::filesystem::status(file(kSaveV2FileName)).permissions();
    // The mask drops the set-id and sticky bits, leaving an exact match on 0600: nothing for group
    // or others, and no execute bit.
    EXPECT_EQ(perms & std::filesystem::perms::all, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

}  // namespace
