#include <gtest/gtest.h>

#include <unistd.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "MiniJson.h"
#include "MorvaRun.h"

// The real game against files that fail: a save it cannot read, pictures damaged past their
// header, writes that cannot be made, script files that are no scripts.

namespace fs = std::filesystem;
using namespace taps;

namespace {

constexpr const char* kSaveFile = "MorvaV2.vok";
constexpr std::size_t kSaveCannonTagOffset = 324 + 1004;  // the selected cannon in the stored record
constexpr const char* kAfterFade = "wait 1.2\n";
constexpr const char* kChapterShopButton = "80 460";
constexpr const char* kShopCannonTwoRow = "840 260";

std::vector<char> Bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// A copy of the game's pictures and sounds in the run's directory, to damage.
fs::path CopyAssets(const MorvaRun& run) {
    const fs::path from = fs::path(MORVA_ASSETS_DIR);
    const fs::path to = run.file("assets");
    fs::copy(from, to, fs::copy_options::recursive);
    return to;
}

void CutToHalf(const fs::path& file) {
    std::vector<char> bytes = Bytes(file);
    bytes.resize(bytes.size() / 2);
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(bytes.data(), std::streamsize(bytes.size()));
}

bool ToldTheSaveIsUnreadable(const Json& state) {
    for (const auto& box : state["messageBoxes"].items) {
        if (Contains(box["text"].text, "Saved progress could not be read !") && box["title"].text == "Warning!")
            return true;
    }
    return false;
}

TEST(MorvaFiles, ASaveThatCannotBeReadIsKeptAndTheRunSaysSo) {
    MorvaRun run("save_is_a_directory");
    fs::create_directories(run.dataDir() / kSaveFile);
    // The main menu's back key ends the game with a save, as does closing the window.
    ASSERT_EQ(run.run("wait 1\nstate menu.json\nback\nwait 1\n"), 0) << run.errors();
    EXPECT_TRUE(Contains(run.errors(), "cannot read the saved progress")) << run.errors();
    EXPECT_TRUE(Contains(run.errors(), kSaveFile)) << run.errors();
    auto menu = run.state("menu.json");
    ASSERT_TRUE(menu);
    EXPECT_TRUE(ToldTheSaveIsUnreadable(*menu));
    EXPECT_TRUE(fs::is_directory(run.dataDir() / kSaveFile));
    EXPECT_TRUE(fs::is_empty(run.dataDir() / kSaveFile));
}

// Root reads any file whatever its mode; the game is run as user nobody for this one.
TEST(MorvaFiles, AnUnreadableSaveIsNotOverwrittenByAnOrdinaryUser) {
    if (geteuid() != 0 || std::system("command -v setpriv >/dev/null") != 0) GTEST_SKIP() << "needs root and setpriv";
    MorvaRun first("save_mode_000");
    ASSERT_EQ(first.run("wait 1\nquit\n"), 0) << first.errors();  // a real save on disk
    const fs::path save = first.dataDir() / kSaveFile;
    const std::vector<char> stored = Bytes(save);
    fs::permissions(save, fs::perms::none);
    for (const fs::path& path : {first.dir(), first.dataDir(), save}) ASSERT_EQ(chown(path.c_str(), 65534, 65534), 0);
    for (fs::path up = first.dir().parent_path(); up != up.root_path(); up = up.parent_path()) {
        if ((fs::status(up).permissions() & fs::perms::others_exec) == fs::perms::none)
            GTEST_SKIP() << up << " is closed to other users";
    }
    const std::string command = "cd '" + first.dir().string() + "' && setpriv --reuid=65534 --regid=65534 --clear-groups '" +
                                MORVA_EXE + "' --headless --fast --data-dir data --script script.txt 2>stderr.txt";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << first.errors();
    EXPECT_TRUE(Contains(first.errors(), "Permission denied")) << first.errors();
    fs::permissions(save, fs::perms::owner_read);
    EXPECT_EQ(Bytes(save), stored) << "the file on disk is untouched";
}

// The way into play with cannon 2 chosen in the shop: a choice that is only in memory until the
// game saves.
std::string WithCannonTwoIntoLevelOne() {
    return std::string("wait 1\n") + "tap " + kStartButton + "\n" + kAfterFade + "tap " + kChapterShopButton + "\n" +
           kAfterFade + "tap " + kShopCannonTwoRow + "\nwait 0.5\nback\n" + kAfterFade + "tap " + kFrontChapter +
           "\n" + kAfterFade + "tap " + kLevelOne + "\n" + kAfterFade + "tap " + kStoryPicture + "\nwait 3.5\n" +
           "state play.json\nquit\n";
}

TEST(MorvaFiles, APictureDamagedPastItsHeaderStopsTheGameWithTheSaveWritten) {
    // The play background, a number font and the chosen cannon: each crashed the game before.
    for (const char* picture : {"Cannon2.png", "jifenshuzi.png", "0001.png"}) {
        SCOPED_TRACE(picture);
        MorvaRun run(std::string("cut_") + picture);
        const fs::path assets = CopyAssets(run);
        CutToHalf(assets / picture);
        EXPECT_EQ(run.run(WithCannonTwoIntoLevelOne(), {"--assets", assets.string()}), 2) << run.errors();
        EXPECT_TRUE(Contains(run.errors(), std::string("\"") + picture + "\"")) << run.errors();
        EXPECT_FALSE(run.state("play.json")) << "the game stopped at the picture";
        const std::vector<char> save = Bytes(run.dataDir() / kSaveFile);
        ASSERT_EQ(save.size(), 1360u);
        EXPECT_EQ(save[kSaveCannonTagOffset], 2) << "the cannon chosen in this run is on disk";
    }
}

TEST(MorvaFiles, WritesThatFailAreReported) {
    for (const char* command : {"screenshot", "state"}) {
        MorvaRun run(std::string("full_disk_") + command);
        EXPECT_EQ(run.run(std::string("wait 0.2\n") + command + " /dev/full\nquit\n"), 1) << command;
        EXPECT_TRUE(Contains(run.errors(), "line 2: cannot write ")) << run.errors();
        EXPECT_TRUE(Contains(run.errors(), "/dev/full: No space left on device")) << run.errors();
    }
}

TEST(MorvaFiles, ScriptFilesThatAreNoScripts) {
    const struct {
        const char* name;
        const char* path;
        const char* told;
    } cases[] = {
        {"script_directory", ".", "Is a directory"},
        {"script_endless", "/dev/zero", "larger than 1048576 bytes"},
    };
    for (const auto& c : cases) {
        MorvaRun run(c.name);
        EXPECT_EQ(run.run("quit\n", {"--script", c.path}), 2) << c.path;
        EXPECT_TRUE(Contains(run.errors(), c.told)) << run.errors();
    }
    MorvaRun nul("script_nul");
    EXPECT_EQ(nul.run(std::string("wait 0.2\nstate x.json\0.evil\nquit\n", 33)), 1);
    EXPECT_TRUE(Contains(nul.errors(), "line 2: a NUL byte in the line")) << nul.errors();
    EXPECT_FALSE(fs::exists(nul.file("x.json")));
}

}  // namespace
