#include "progress/save/SaveGame.h"
#include "progress/save/SaveFile.h"
#include "tests/progress/SaveTestFiles.h"

#include <functional>
#include <memory>

namespace {

using namespace save_layout;

using SaveCheckedReadsTest = SaveDirTest;

// A value a memory editor changed behind its mirror, after the file passed its check, is found by
// the getter that reads it. For chapters 0..2 that resets chapters 0..2, coins, props and cannons
// and writes nothing until the next save; for chapter 3 it resets everything and writes at once.
TEST_F(SaveCheckedReadsTest, AValueChangedInMemoryIsThrownAwayByTheGetterThatReadsIt) {
    struct Case {
        const char* what;
        std::size_t offset;  // the byte changed, in the object that is the file
        std::uint8_t value;
        std::function<std::int32_t(SaveGame*)> read;
        std::int32_t answer;  // what the read gives back, from the reset record
        bool lastChapter;
    };
    const Case cases[] = {
        {"a level's stars", StoredSave::plainOf(0, 0) + 1, 3, [](SaveGame* s) { return s->GetLevelStars(0, 0); }, 0,
         false},
        {"the chapter's star total", StoredSave::plainOf(1, 7) + 1, 3,
         [](SaveGame* s) { return s->GetChapterStars(1); }, 0, false},
        {"cannon 0's ownership", kV2Record + kV1Cannons, 0, [](SaveGame* s) { return int(s->OwnsCannon(0)); }, 1,
         false},
        {"the last chapter's star total", StoredSave::plainOf(3, 4) + 1, 3,
         [](SaveGame* s) { return s->GetChapterStars(3); }, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StoredSave stored;
        stored.coins(4321).stars(0, 0, 2).stars(1, 7, 1).open(3, 0).stars(3, 4, 2).score(3, 0, 6000);
        writeFile(kSaveV2FileName, stored.bytes());
        auto v2 = std::make_unique<SaveGame>();
        ASSERT_TRUE(v2->Read());
        reinterpret_cast<std::uint8_t*>(v2.get())[c.offset] = c.value;

        SaveGame* save = v2.get();
        EXPECT_EQ(c.read(save), c.answer);
        EXPECT_EQ(save->GetCoins(), 0);
        EXPECT_EQ(save->GetLevelStars(0, 0), 0);
        EXPECT_EQ(save->GetChapterStars(1), 0);
        const SaveBytes written = readFile(kSaveV2FileName);
        if (c.lastChapter) {
            EXPECT_FALSE(save->IsLevelOpen(3, 0));
            EXPECT_EQ(save->GetChapterStars(3), 0);
            EXPECT_EQ(GetInt32(written, kV2Record + kV1Coins), 0) << "the full reset is written at once";
            EXPECT_EQ(written[StoredSave::plainOf(3, 4) + 1], 0);
        } else {
            EXPECT_TRUE(save->IsLevelOpen(3, 0)) << "a version-1 reset leaves chapter 3 alone";
            EXPECT_EQ(save->GetChapterStars(3), 2);
            EXPECT_EQ(written, stored.bytes()) << "not written until the next save";
        }
    }
}

}  // namespace
