#include "progress/save/SaveGame.h"
#include "progress/save/SaveFile.h"
#include "tests/progress/SaveTestFiles.h"

#include <cstring>
#include <functional>
#include <memory>

namespace {

using namespace save_layout;

// Stored progress in every region of the file that the mirror guards.
StoredSave Progress() {
    StoredSave save;
    save.coins(4321).props(3).open(0, 1).stars(0, 0, 2).score(0, 0, 17000);
    save.open(3, 0).stars(3, 0, 1).score(3, 0, 6000);
    save.own(1, true).cannon(1);
    return save;
}

class SaveIntegrityTest : public SaveDirTest {
protected:
    std::unique_ptr<SaveGame> startUp(bool* passed = nullptr) {
        auto v2 = std::make_unique<SaveGame>();
        const bool ok = v2->Read();
        if (passed) *passed = ok;
        return v2;
    }
    static void expectProgress(SaveGame* save) {
        EXPECT_EQ(save->GetCoins(), 4321);
        EXPECT_EQ(save->GetProps(), 3);
        EXPECT_EQ(save->GetCannon(), 1);
        EXPECT_TRUE(save->OwnsCannon(1));
        EXPECT_TRUE(save->IsLevelOpen(0, 1));
        EXPECT_EQ(save->GetLevelStars(0, 0), 2);
        EXPECT_EQ(save->GetBestScore(0, 0), 17000);
        EXPECT_TRUE(save->IsLevelOpen(3, 0));
        EXPECT_EQ(save->GetLevelStars(3, 0), 1);
        EXPECT_EQ(save->GetBestScore(3, 0), 6000);
    }
    // Chapters 0..2, coins, props and cannons as on a fresh install.
    static void expectV1Defaults(SaveGame* save) {
        EXPECT_EQ(save->GetCoins(), 0);
        EXPECT_EQ(save->GetProps(), 1);
        EXPECT_EQ(save->GetCannon(), 0);
        EXPECT_FALSE(save->OwnsCannon(1));
        EXPECT_TRUE(save->IsLevelOpen(0, 0));
        EXPECT_FALSE(save->IsLevelOpen(0, 1));
        EXPECT_EQ(save->GetLevelStars(0, 0), 0);
        EXPECT_EQ(save->GetBestScore(0, 0), 0);
    }
};

TEST_F(SaveIntegrityTest, TheHandBuiltFileIsTheGamesOwn) {
    startUp();  // a first run writes the defaults
    SaveBytes fresh = readFile(kSaveV2FileName);
    SaveBytes built = StoredSave().bytes();
    ASSERT_EQ(fresh.size(), built.size());
    // The loaded flags are whatever the object held when it wrote; they are never read back.
    for (std::size_t loaded : {std::size_t{320}, kV2Record + 1028}) fresh[loaded] = built[loaded] = 0;
    EXPECT_EQ(fresh, built);

    writeFile(kSaveV2FileName, Progress().bytes());
    bool passed = false;
    auto v2 = startUp(&passed);
    EXPECT_TRUE(passed);
    expectProgress(v2.get());
}

// Every value the mirror guards, changed in the stored file without its mirror (or the mirror
// without its value). Most fail the read, which resets everything and writes the defaults at once;
// props and chapter 0..2 scores are checked only when read, which resets chapters 0..2, coins,
// props and cannons and writes nothing. A legacy file beside a version-2 file is never read.
TEST_F(SaveIntegrityTest, EveryGuardedValueChangedBehindItsMirrorIsThrownAway) {
    enum Outcome { kResetAtRead, kResetWhenRead, kKept };
    struct Case {
        const char* what;
        std::function<void(StoredSave&)> tamper;
        Outcome outcome;
        std::function<void(SaveGame*)> read;  // the read that finds a kResetWhenRead value
    };
    const std::size_t record = kV2Record;
    const Case cases[] = {
        {"coins", [&](StoredSave& s) { s.tamper32(record + kV1Coins, 999999); }, kResetAtRead, {}},
        {"coins' mirror", [&](StoredSave& s) { s.tamper32(record + kV1Mirror + kMirrorCoins, 1); }, kResetAtRead, {}},
        {"an open level closed", [](StoredSave& s) { s.tamper8(StoredSave::plainOf(0, 1), 0); }, kResetAtRead, {}},
        {"a closed level opened", [](StoredSave& s) { s.tamper8(StoredSave::plainOf(2, 5), 1); }, kResetAtRead, {}},
        {"a level's stars", [](StoredSave& s) { s.tamper8(StoredSave::plainOf(0, 0) + 1, 3); }, kResetAtRead, {}},
        {"the selected cannon", [&](StoredSave& s) { s.tamper32(record + kV1CannonTag, 2); }, kResetAtRead, {}},
        {"cannon 0 owned", [&](StoredSave& s) { s.tamper32(record + kV1Cannons, 0); }, kResetAtRead, {}},
        {"cannon 1 owned", [&](StoredSave& s) { s.tamper32(record + kV1Cannons + 4, 0); }, kResetAtRead, {}},
        {"cannon 3 owned", [&](StoredSave& s) { s.tamper32(record + kV1Cannons + 12, 0); }, kResetAtRead, {}},
        {"the record's reserved word", [&](StoredSave& s) { s.tamper32(record + 1024, 1); }, kResetAtRead, {}},
        {"the file's reserved word", [](StoredSave& s) { s.tamper8(322, 1); }, kResetAtRead, {}},
        {"the file's reserved word's mirror", [](StoredSave& s) { s.tamper8(kV2ReservedMirror, 0); }, kResetAtRead,
         {}},
        {"chapter 3 open", [](StoredSave& s) { s.tamper8(StoredSave::plainOf(3, 0), 0); }, kResetAtRead, {}},
        {"chapter 3 stars", [](StoredSave& s) { s.tamper8(StoredSave::plainOf(3, 0) + 1, 3); }, kResetAtRead, {}},
        {"chapter 3 score", [](StoredSave& s) { s.tamper32(StoredSave::plainOf(3, 0) + 4, 7000); }, kResetAtRead,
         {}},
        {"props", [&](StoredSave& s) { s.tamper32(record + kV1Props, 9); }, kResetWhenRead,
         [](SaveGame* save) { EXPECT_EQ(save->GetProps(), 1); }},
        {"props' mirror", [&](StoredSave& s) { s.tamper32(record + kV1Mirror + kMirrorProps, 9); }, kResetWhenRead,
         [](SaveGame* save) { EXPECT_EQ(save->GetProps(), 1); }},
        {"a chapter 0 score", [](StoredSave& s) { s.tamper32(StoredSave::plainOf(0, 0) + 4, 99999999); },
         kResetWhenRead, [](SaveGame* save) { EXPECT_EQ(save->GetBestScore(0, 0), 0); }},
        {"a legacy file beside it", {}, kKept, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StoredSave stored = Progress();
        if (c.tamper) c.tamper(stored);
        writeFile(kSaveV2FileName, stored.bytes());
        if (c.outcome == kKept) writeFile(kSaveV1FileName, StoredSave().coins(5000).open(1, 0).legacyBytes());

        bool passed = false;
        auto v2 = startUp(&passed);
        SaveGame* save = v2.get();
        const SaveBytes written = readFile(kSaveV2FileName);
        switch (c.outcome) {
            case kResetAtRead:
                EXPECT_FALSE(passed);
                expectV1Defaults(save);
                EXPECT_FALSE(save->IsLevelOpen(3, 0));
                EXPECT_EQ(save->GetBestScore(3, 0), 0);
                EXPECT_FALSE(v2->IsTampered());
                EXPECT_EQ(GetInt32(written, record + kV1Coins), 0) << "the reset is written at once";
                EXPECT_EQ(written[StoredSave::plainOf(3, 0)], 0);
                break;
            case kResetWhenRead:
                EXPECT_TRUE(passed);
                c.read(save);
                expectV1Defaults(save);
                EXPECT_TRUE(save->IsLevelOpen(3, 0)) << "a version-1 reset leaves chapter 3 alone";
                EXPECT_EQ(save->GetBestScore(3, 0), 6000);
                EXPECT_EQ(written, stored.bytes()) << "not written until the next save";
                break;
            case kKept:
                EXPECT_TRUE(passed);
                expectProgress(save);
                EXPECT_FALSE(save->IsLevelOpen(1, 0)) << "nothing of the legacy file";
                break;
        }
        std::filesystem::remove(file(kSaveV1FileName));
    }
}

// What a report on the save reads: the stored values as they stand, with nothing reset or changed,
// even where a checked getter would throw the progress away.
TEST_F(SaveIntegrityTest, TheRawViewChecksNothingAndChangesNothing) {
    StoredSave stored = Progress();
    stored.tamper32(kV2Record + kV1Props, 9).tamper8(StoredSave::plainOf(3, 0) + 1, 3);
    writeFile(kSaveV2FileName, stored.bytes());
    SaveGame v2;
    std::memcpy(static_cast<void*>(&v2), stored.bytes().data(), stored.bytes().size());  // as if read, before any check
    SaveBytes before(sizeof v2);
    std::memcpy(before.data(), &v2, before.size());

    const SaveGame* save = &v2;
    EXPECT_EQ(save->RawCoins(), 4321);
    EXPECT_EQ(save->RawProps(), 9);
    EXPECT_EQ(save->RawCannon(), 1);
    EXPECT_TRUE(save->RawIsLevelOpen(0, 1));
    EXPECT_FALSE(save->RawIsLevelOpen(0, 2));
    EXPECT_TRUE(save->RawIsLevelOpen(3, 0));
    EXPECT_EQ(save->RawLevelStars(0, 0), 2);
    EXPECT_EQ(save->RawLevelStars(3, 0), 3);
    EXPECT_EQ(save->RawChapterStars(0), 2);
    EXPECT_EQ(save->RawChapterStars(3), 3);
    for (auto [chapter, level] : {std::pair{-1, 0}, std::pair{4, 0}, std::pair{0, 20}, std::pair{3, -1}}) {
        EXPECT_FALSE(save->RawIsLevelOpen(chapter, level));
        EXPECT_EQ(save->RawLevelStars(chapter, level), 0);
    }

    SaveBytes after(sizeof v2);
    std::memcpy(after.data(), &v2, after.size());
    EXPECT_EQ(after, before);
    EXPECT_EQ(readFile(kSaveV2FileName), stored.bytes()) << "nothing written";
}

// Every save object answers for its own chapter 3, as for the others: a second object, a copy
// and the copy's own changes leave the first as it was.
TEST_F(SaveIntegrityTest, EachSaveObjectKeepsItsOwnLastChapter) {
    SaveGame first;
    first.SetLevelOpen(3, 4, 1);
    first.SetBestScore(3, 4, 9000);
    SaveGame second;
    EXPECT_FALSE(second.IsLevelOpen(3, 4));
    EXPECT_TRUE(first.IsLevelOpen(3, 4));

    SaveGame copy = first;
    EXPECT_EQ(copy.GetBestScore(3, 4), 9000);
    copy.SetBestScore(3, 4, 12000);
    copy.SetLevelOpen(2, 7, 1);
    EXPECT_EQ(first.GetBestScore(3, 4), 9000);
    EXPECT_FALSE(first.IsLevelOpen(2, 7));
    EXPECT_FALSE(first.IsTampered());
    EXPECT_FALSE(copy.IsTampered());
}

}  // namespace
