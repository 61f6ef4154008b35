/*
 * Exercises, on real directories, how the data directory is made, locked and chosen, and how an
 * assets directory is chosen and checked; a last test covers the JSON text writer. The fixture
 * gives each of its tests an empty directory of its own. The directory functions report trouble as
 * an optional message, so a false result means success.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <memory>
#include <filesystem>
#include <fstream>

#include "app/host/DataDirLock.h"
#include "app/host/HostPaths.h"
#include "app/host/JsonWriter.h"

namespace fs = std::filesystem;

namespace {

class HostPaths : public ::testing::Test {
protected:
    void SetUp() override {
        // The test's name keeps tests that run side by side out of each other's directory, and the
        // removal clears what an aborted run left behind.
        root_ = fs::temp_directory_path() /
                ("morva-hostpaths-" + std::string(::testing::UnitTest::GetInstance()
                                                      ->current_test_info()
                                                      ->name()));
        fs::remove_all(root_);
        fs::create_directories(root_);
    }
    void TearDown() override { fs::remove_all(root_); }
    fs::path root_;
};

TEST_F(HostPaths, DataDirIsCreatedWithItsParents) {
    const fs::path dir = root_ / "a" / "b" / "morva";
    EXPECT_FALSE(PrepareDataDir(dir.string()));
    EXPECT_TRUE(fs::is_directory(dir));
    EXPECT_TRUE(fs::is_empty(dir)) << "the write probe is cleaned up";
}

TEST_F(HostPaths, DataDirThatCannotBeMadeIsNamed) {
    // A plain file standing where a parent directory is needed makes the creation fail whatever
    // rights the user has.
    std::ofstream(root_ / "occupied") << "a file";
    const std::string dir = (root_ / "occupied" / "saves").string();
    auto problem = PrepareDataDir(dir);
    ASSERT_TRUE(problem);
    EXPECT_NE(problem->find(dir), std::string::npos) << *problem;
    EXPECT_TRUE(PrepareDataDir(""));
}

TEST_F(HostPaths, ADataDirTooDeepForItsFilesIsRefusedBeforeAnythingIsMade) {
    // Short of PATH_MAX itself, but not by enough for the longest file name and its temporary suffix.
    std::string dir = root_.string() + "/";
    while (dir.size() < PATH_MAX - 30) dir += "d/";
    // Each pass adds two characters, so the path ends 30 or 29 short of PATH_MAX: still a legal
    // length, but refused.
    auto problem = MakeDataDir(dir);
    ASSERT_TRUE(problem);
    EXPECT_NE(problem->find("too deep"), std::string::npos) << *problem;
    // Had the length been checked only after creating directories, a first "d" would be left here.
    EXPECT_TRUE(fs::is_empty(root_));
}

TEST_F(HostPaths, OneLockPerDataDir) {
    std::string problem;
    // Held by pointer so the test can end this lock while the second object lives on. The second
    // must be refused even within the same process, and the same object may try again later.
    auto first = std::make_unique<DataDirLock>();
    ASSERT_EQ(first->Take(root_.string(), &problem), DataDirLock::Outcome::Held) << problem;
    DataDirLock second;
    EXPECT_EQ(second.Take(root_.string(), &problem), DataDirLock::Outcome::HeldByAnotherGame);
    first.reset();  // the game that held it ends
    EXPECT_EQ(second.Take(root_.string(), &problem), DataDirLock::Outcome::Held) << problem;
}

TEST_F(HostPaths, DefaultDataDirFollowsTheEnvironment) {
    const char* oldXdg = std::getenv("XDG_DATA_HOME");
    const char* oldHome = std::getenv("HOME");
    // Copied before the first setenv, which may invalidate what getenv returned. From here on the
    // two pointers only tell whether a variable was set.
    const std::string savedXdg = oldXdg ? oldXdg : "", savedHome = oldHome ? oldHome : "";

    setenv("XDG_DATA_HOME", "/x/data", 1);
    setenv("HOME", "/h", 1);
    EXPECT_EQ(DefaultDataDir(), "/x/data/morva/");
    setenv("XDG_DATA_HOME", "", 1);
    EXPECT_EQ(DefaultDataDir(), "/h/.local/share/morva/");
    setenv("XDG_DATA_HOME", "relative/data", 1);
    EXPECT_EQ(DefaultDataDir(), "/h/.local/share/morva/") << "a relative XDG_DATA_HOME is ignored";
    unsetenv("XDG_DATA_HOME");
    unsetenv("HOME");
    EXPECT_EQ(DefaultDataDir(), "");

    // Both variables are unset at this point, so only those that existed before need putting back.
    if (oldXdg) setenv("XDG_DATA_HOME", savedXdg.c_str(), 1);
    if (oldHome) setenv("HOME", savedHome.c_str(), 1);
}

TEST_F(HostPaths, AssetsDirAskedForWinsAndAMissingOneIsNamed) {
    // The requested directory comes back unchanged, whether or not it exists; finding out is left
    // to CheckAssetsDir.
    EXPECT_EQ(ChooseAssetsDir("mine", "/usr/bin/morva"), "mine");
    auto problem = CheckAssetsDir((root_ / "none").string());
    ASSERT_TRUE(problem);
    EXPECT_NE(problem->find("none"), std::string::npos);
    // The directory is empty, so this check looks at the directory and not at the files in it.
    EXPECT_FALSE(CheckAssetsDir(root_.string()));
}

TEST(JsonWriter, NestsAndEscapes) {
    JsonWriter json;
    json.beginObject()
        .value("scene", 7)
        .value("paused", true)
        .value("text", "say \"hi\"\n\\")
        .null("play")
        .beginArray("open")
        .element(0)
        .element(3)
        .endArray()
        .beginArray("none")
        .endArray()
        .endObject();
    const std::string& t = json.text();
    EXPECT_NE(t.find("\"scene\": 7,"), std::string::npos) << t;
    EXPECT_NE(t.find("\"text\": \"say \\\"hi\\\"\\n\\\\\""), std::string::npos) << t;
    EXPECT_NE(t.find("\"play\": null"), std::string::npos) << t;
    EXPECT_EQ(JsonQuote(std::string("\x01", 1)), "\"\\u0001\"");
}

}  // namespace
