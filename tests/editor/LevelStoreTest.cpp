/*
 * Exercises the level store on a real temporary folder: choosing file names, saving, listing,
 * recording bests and removing, with the results checked both through the store and on the disk.
 * The fixture gives each test a fresh root and places the store's folder inside it, so a file
 * written one level too high would still land in the root, where a test can look for it. A last
 * test, which needs no files, checks the difficulty labels.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "editor/Difficulty.h"
#include "editor/LevelStore.h"

namespace {

namespace fs = std::filesystem;

// Only the name varies; the level itself is the same on each call, so Made("x").level equals the
// level saved under another name.
LevelFile Made(const char* name) {
    LevelFile file;
    file.name = name;
    file.maker = "Tester";
    file.level.losesWithoutProtected = false;
    file.level.objects = {levels::Planet(1, {480, 250}, 3, 120), levels::Target({650, 150}),
                          levels::Target({700, 330}), levels::Target({820, 220})};
    return file;
}

class LevelStoreTest : public testing::Test {
protected:
    void SetUp() override {
        // The process id and the test's name keep tests that run at the same time out of each
        // other's folders.
        root = fs::temp_directory_path() / ("morva-store-" + std::to_string(::getpid()) + "-" +
                                            testing::UnitTest::GetInstance()->current_test_info()->name());
        // An interrupted run may have left a folder under the same name, as process ids are
        // reused.
        fs::remove_all(root);
        fs::create_directories(root);
    }
    void TearDown() override { fs::remove_all(root); }
    // SetUp does not create this folder, so a test can start with a store whose folder is missing.
    std::string Folder() const { return (root / LevelStore::kFolderName).string(); }
    void Put(const std::string& name, const std::string& text) const {
        fs::create_directories(Folder());
        std::ofstream(fs::path(Folder()) / name, std::ios::binary) << text;
    }

    fs::path root;
};

TEST_F(LevelStoreTest, SavesAndListsEachLevelWithItsBest) {
    const LevelStore store(Folder());
    EXPECT_TRUE(store.List().empty()) << "no folder yet is no level";
    const std::string name = store.NewFileName("My First: Level!");
    EXPECT_EQ(name, "my-first-level.json");
    ASSERT_TRUE(store.Save(name, Made("My First: Level!")).written);
    // The spelling differs but the file name would be the same, and it is taken since the save
    // above, hence the number.
    EXPECT_EQ(store.NewFileName("my first level"), "my-first-level-2.json");
    EXPECT_EQ(store.NewFileName("   "), "level.json");

    ASSERT_TRUE(store.RecordResult(name, Made("x").level, {2, 5000}).written);
    // Better in the first value, worse in the second: {2, 5000} and {3, 4000} must merge to {3,
    // 5000}.
    ASSERT_TRUE(store.RecordResult(name, Made("x").level, {3, 4000}).written);
    const std::vector<StoredLevel> listed = store.List();
    ASSERT_EQ(listed.size(), 1u);
    ASSERT_TRUE(listed[0].file);
    EXPECT_EQ(listed[0].file->name, "My First: Level!");
    EXPECT_EQ(listed[0].file->level, Made("x").level);
    EXPECT_EQ(listed[0].best, (LevelBest{3, 5000})) << "each best is kept on its own";

    // An edited level is a new level: its best starts again.
    LevelFile edited = Made("My First: Level!");
    // Ten units on one target are enough to make the level differ from the one the best was
    // recorded for, although the file name stays.
    edited.level.objects[1].position.x += 10;
    ASSERT_TRUE(store.Save(name, edited).written);
    EXPECT_EQ(store.List()[0].best, LevelBest{});

    store.Remove(name);
    EXPECT_TRUE(store.List().empty());
    EXPECT_FALSE(fs::exists(fs::path(Folder()) / "my-first-level.best"));
}

TEST_F(LevelStoreTest, ListsAMalformedFileAsUnreadableAndNeverDeletesIt) {
    const LevelStore store(Folder());
    // JSON cut off after 26 bytes; the size check at the end shows that listing left the content's
    // length alone.
    Put("broken.json", "{\"format\": \"morva-level\", ");
    Put("notes.txt", "not a level");
    ASSERT_TRUE(store.Save("good.json", Made("Good")).written);
    // A directory with a level's extension gets a row with a reason, while notes.txt gets none:
    // three rows for four entries, in order of file name.
    fs::create_directories(fs::path(Folder()) / "folder.json");

    const std::vector<StoredLevel> listed = store.List();
    ASSERT_EQ(listed.size(), 3u);
    EXPECT_EQ(listed[0].fileName, "broken.json");
    EXPECT_FALSE(listed[0].file);
    EXPECT_FALSE(listed[0].unreadable.empty());
    EXPECT_EQ(listed[1].fileName, "folder.json");
    EXPECT_EQ(listed[1].unreadable, "not a regular file");
    EXPECT_TRUE(listed[2].file);
    EXPECT_TRUE(fs::exists(fs::path(Folder()) / "broken.json"));
    EXPECT_EQ(fs::file_size(fs::path(Folder()) / "broken.json"), 26u);
}

TEST_F(LevelStoreTest, NeverReachesOutsideItsFolder) {
    const LevelStore store(Folder());
    EXPECT_FALSE(store.Save("../escaped.json", Made("x")).written);
    // The folder has to exist for the path below to resolve on the disk; otherwise the save could
    // fail merely because "a" is missing.
    fs::create_directories(fs::path(Folder()) / "a");
    EXPECT_FALSE(store.Save("a/../../escaped.json", Made("x")).written);
    EXPECT_FALSE(store.Save("notes.txt", Made("x")).written);
    // Both escaping paths lead to this one place, so it shows that a refused save wrote nothing
    // there either.
    EXPECT_FALSE(fs::exists(root / "escaped.json"));
    std::string why;
    EXPECT_FALSE(store.Load("../escaped.json", &why));
    EXPECT_EQ(why, "not a level file's name");
}

// A floor belongs to the easier side: 2.0 is still easy and 1.99 medium, 0.8 is still hard and
// 0.79 expert. A window of 0 gets a label too.
TEST(Difficulty, ComesFromTheChapterFloors) {
    const struct {
        double window;
        const char* label;
    } cases[] = {{5, "easy"}, {2.0, "easy"}, {1.99, "medium"}, {1.2, "medium"}, {0.8, "hard"},
                 {0.79, "expert"}, {0.5, "expert"}, {0.45, "too tight"}, {0, "too tight"}};
    for (const auto& c : cases)
        EXPECT_EQ(editor::DifficultyLabel(editor::DifficultyOfWindow(c.window)), c.label) << c.window;
}

}  // namespace
