#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "MiniJson.h"
#include "MorvaRun.h"

// The real game and its data folder: one game per folder, whole files only, nothing written
// through what others planted there, a full disk, and the signals that end a game.

namespace fs = std::filesystem;
using namespace taps;

namespace {

constexpr const char* kSave = "MorvaV2.vok";
constexpr const char* kRecovered = "MorvaV2.vok.recovered";
constexpr std::size_t kSaveSize = 1360;
constexpr std::size_t kCannonTagOffset = 324 + 1004;  // the selected cannon in the stored record
constexpr const char* kChapterShopButton = "80 460";
constexpr const char* kShopCannonTwoRow = "840 260";
constexpr const char* kMainMenuSoundButton = "925 30";
constexpr const char* kOutsideText = "not the game's";
// A game that has not ended by then has hung.
constexpr double kMostSeconds = 60;

std::vector<char> Bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string Text(const fs::path& path) {
    const std::vector<char> bytes = Bytes(path);
    return {bytes.begin(), bytes.end()};
}

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// The cannon the save at `path` has chosen; -1 when there is no whole save there.
int ChosenCannon(const fs::path& path) {
    const std::vector<char> bytes = Bytes(path);
    return bytes.size() == kSaveSize ? bytes[kCannonTagOffset] : -1;
}

// Progress that is only in memory until the game saves: cannon 2 chosen in the shop. The main
// menu's sound switch first, which writes the settings.
std::string SwitchSoundAndChooseCannonTwo() {
    return std::string("wait 1\n") + "tap " + kMainMenuSoundButton + "\nwait 0.5\n" + "tap " + kStartButton +
           "\nwait 1.2\n" + "tap " + kChapterShopButton + "\nwait 1.2\n" + "tap " + kShopCannonTwoRow +
           "\nwait 0.5\n";
}

bool WaitForFile(const fs::path& path, double seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!fs::exists(path)) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

std::set<std::string> Names(const fs::path& dir) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) names.insert(entry.path().filename());
    return names;
}

bool ShowedBox(const Json& state, const std::string& textStart) {
    for (const auto& box : state["messageBoxes"].items)
        if (box["text"].text.rfind(textStart, 0) == 0 && box["title"].text == "Warning!") return true;
    return false;
}

TEST(SaveFolder, ASecondGameOnTheSameFolderRefusesAndWritesNothing) {
    MorvaRun first("two_games_first"), second("two_games_second");
    // In real time, so that the first game is still running while the second starts.
    const pid_t firstGame = first.start(SwitchSoundAndChooseCannonTwo() + "state ready.json\nwait 3\nquit\n", {});
    ASSERT_TRUE(WaitForFile(first.file("ready.json"), kMostSeconds)) << first.errors();
    // The same folder reached through a link: the lock is the folder's, not its path's.
    fs::create_directory_symlink(first.dataDir(), second.dataDir());
    const std::set<std::string> before = Names(first.dataDir());
    const std::vector<char> saveBefore = Bytes(first.dataDir() / kSave);

    EXPECT_EQ(MorvaRun::finish(second.start("wait 1\nquit\n"), kMostSeconds), 3) << second.errors();
    EXPECT_TRUE(Contains(second.errors(), "Morva is already running with this save folder")) << second.errors();
    EXPECT_EQ(Names(first.dataDir()), before) << "the second game made no file";
    EXPECT_EQ(Bytes(first.dataDir() / kSave), saveBefore) << "nor wrote the save";

    ASSERT_EQ(MorvaRun::finish(firstGame, kMostSeconds), 0) << first.errors();
    EXPECT_EQ(ChosenCannon(first.dataDir() / kSave), 2) << "the first game's progress is on disk";
}

TEST(SaveFolder, AThousandWritesWhileAnotherProcessReadsNeverShowAShortFile) {
    MorvaRun run("thousand_writes");
    std::string script = "wait 1\n";
    for (int i = 0; i < 1000; ++i) script += "background\nforeground\n";  // each background writes the save
    const pid_t game = run.start(script + "quit\n");
    const fs::path save = run.dataDir() / kSave;
    int reads = 0, short_reads = 0;
    // A file told apart by its inode and its time: a freed inode number is soon given out again.
    std::set<std::pair<ino_t, long>> files;
    int status = 0;
    // Reads for as long as the game runs, as a file manager or a backup would.
    while (waitpid(game, &status, WNOHANG) == 0) {
        struct stat entry {};
        if (stat(save.c_str(), &entry) != 0) continue;
        files.insert({entry.st_ino, entry.st_mtim.tv_nsec});
        const std::size_t size = Bytes(save).size();
        ++reads;
        short_reads += size != kSaveSize;
    }
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << run.errors();
    EXPECT_GT(reads, 100);
    EXPECT_GT(files.size(), 10u) << "the save was replaced while it was read";
    EXPECT_EQ(short_reads, 0) << "of " << reads << " reads";
}

// What is planted at one of the names the game uses, and what the game must then do.
struct Planted {
    const char* name;
    int status;            // the game's exit status
    const char* progress;  // where cannon 2 ends up; empty: nowhere
    bool stays;            // the planted entry is still there afterwards
    const char* told;      // on standard error
    bool saveIsADirectory = false;  // the save itself cannot be read either
};

void PrintTo(const Planted& planted, std::ostream* out) { *out << planted.name; }

enum class Kind { Link, Directory, Fifo };

void Plant(Kind kind, const fs::path& at, const fs::path& outside) {
    switch (kind) {
        case Kind::Link: fs::create_symlink(outside, at); break;
        case Kind::Directory: fs::create_directory(at); break;
        case Kind::Fifo: ASSERT_EQ(mkfifo(at.c_str(), 0600), 0); break;
    }
}

bool StillThere(Kind kind, const fs::path& at) {
    const fs::file_status entry = fs::symlink_status(at);
    switch (kind) {
        case Kind::Link: return fs::is_symlink(entry);
        case Kind::Directory: return fs::is_directory(entry) && fs::is_empty(at);
        case Kind::Fifo: return fs::is_fifo(entry);
    }
    return false;
}

class PlantedEntry : public ::testing::TestWithParam<Planted> {};

TEST_P(PlantedEntry, IsNeitherWrittenThroughNorWaitedOn) {
    const Planted& p = GetParam();
    for (Kind kind : {Kind::Link, Kind::Directory, Kind::Fifo}) {
        const char* kindName = kind == Kind::Link ? "link" : kind == Kind::Directory ? "directory" : "fifo";
        SCOPED_TRACE(std::string(p.name) + " as a " + kindName);
        MorvaRun run(std::string("planted_") + p.name + "_" + kindName);
        fs::create_directories(run.dataDir());
        const fs::path outside = run.file("outside.txt");
        std::ofstream(outside) << kOutsideText;
        if (p.saveIsADirectory) fs::create_directory(run.dataDir() / kSave);
        Plant(kind, run.dataDir() / p.name, outside);

        const int status = MorvaRun::finish(run.start(SwitchSoundAndChooseCannonTwo() + "state end.json\nquit\n"), kMostSeconds);
        ASSERT_NE(status, -1) << "the game hung or crashed: " << run.errors();
        // A directory at the write probe's name is the one entry the game cannot replace.
        const bool blocksTheStart = std::string(p.name) == ".morva-write-probe" && kind == Kind::Directory;
        EXPECT_EQ(status, blocksTheStart ? 2 : p.status) << run.errors();
        EXPECT_TRUE(Contains(run.errors(), blocksTheStart ? "cannot be written to" : p.told)) << run.errors();
        EXPECT_EQ(Text(outside), kOutsideText) << "nothing is written through a link";
        EXPECT_EQ(StillThere(kind, run.dataDir() / p.name), p.stays || blocksTheStart);
        for (const char* file : {kSave, kRecovered}) {
            if (file == std::string(p.name) || (p.saveIsADirectory && file == std::string(kSave))) continue;
            const bool expected = !blocksTheStart && file == std::string(p.progress);
            EXPECT_EQ(ChosenCannon(run.dataDir() / file), expected ? 2 : -1) << file;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    SaveFolder, PlantedEntry,
    ::testing::Values(Planted{"MorvaV2.vok", 0, kRecovered, true, "cannot read the saved progress"},
                      Planted{"Morva.vok", 0, kRecovered, true, "cannot read the saved progress"},
                      Planted{"MorvaV2.vok.recovered", 4, "", true, "nor can", true},
                      Planted{"MorvaSettings.txt", 0, kSave, true, "cannot read the settings"},
                      Planted{".morva-write-probe", 0, kSave, false, ""},
                      Planted{".morva-lock", 2, "", true, "cannot lock the data directory"},
                      Planted{"MorvaV2.vok.tmp", 0, kSave, true, ""},
                      Planted{"MorvaSettings.txt.tmp", 0, kSave, true, ""}),
    [](const ::testing::TestParamInfo<Planted>& info) {
        std::string name = info.param.name;
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        return name;
    });

TEST(SaveFolder, TheSettingsFileThatCannotBeReadIsKeptAndThePlayerTold) {
    MorvaRun run("settings_unreadable");
    fs::create_directories(run.dataDir() / "MorvaSettings.txt");
    ASSERT_EQ(run.run(SwitchSoundAndChooseCannonTwo() + "state end.json\nquit\n"), 0) << run.errors();
    auto end = run.state("end.json");
    ASSERT_TRUE(end);
    EXPECT_TRUE(ShowedBox(*end, "Settings could not be read !")) << "when the sound switch was not remembered";
}

TEST(SaveFolder, TemporaryFilesOfEarlierRunsAreRemovedAndNothingElse) {
    MorvaRun run("stale_temporaries");
    fs::create_directories(run.dataDir());
    const fs::path outside = run.file("outside.txt");
    std::ofstream(outside) << kOutsideText;
    for (const char* stale : {"MorvaV2.vok.tmp-a1B2c3D4", "MorvaSettings.txt.tmp", "MorvaV2.vok.tmp"})
        std::ofstream(run.dataDir() / stale) << "left by a killed run";
    fs::create_symlink(outside, run.dataDir() / "MorvaV2.vok.tmp-zzzzzzzz");
    std::ofstream(run.dataDir() / "notes.tmp-a1B2c3D") << "not a name the game makes";
    ASSERT_EQ(run.run("wait 0.5\nquit\n"), 0) << run.errors();
    EXPECT_EQ(Names(run.dataDir()),
              (std::set<std::string>{".morva-lock", kSave, "MorvaV2.vok.tmp-zzzzzzzz", "notes.tmp-a1B2c3D"}));
    EXPECT_EQ(Text(outside), kOutsideText);
}

// The disk fills while the game runs: a small file system of its own, in a mount namespace of
// this test's own (where mounting is allowed).
TEST(SaveFolder, AFullDiskIsToldAndKeepsTheOldSave) {
    if (std::system("unshare -rm true 2>/dev/null") != 0) GTEST_SKIP() << "no mount namespace here";
    MorvaRun run("full_disk");
    fs::create_directories(run.dataDir());
    fs::create_directories(run.file("after"));
    std::ofstream(run.file("script.txt")) << SwitchSoundAndChooseCannonTwo() << "state ready.json\nwait 2\n"
                                          << "background\nstate failed.json\nforeground\nquit\n";
    std::ofstream(run.file("first.txt")) << "wait 0.5\nquit\n";
    // The first run leaves a save; the second fills the disk once it is in the shop.
    std::ofstream(run.file("inside.sh"))
        << "set -e\nmount -t tmpfs -o size=256k tmpfs data\n"
        << "'" << MORVA_EXE << "' --headless --fast --data-dir data --script first.txt 2>first-stderr.txt\n"
        << "'" << MORVA_EXE << "' --headless --data-dir data --script script.txt 2>stderr.txt & game=$!\n"
        << "for i in $(seq 500); do [ -e ready.json ] && break; sleep 0.05; done\n"
        << "dd if=/dev/zero of=data/filler bs=4096 2>/dev/null || true\n"
        << "status=0; wait $game || status=$?; echo $status > status.txt\n"
        << "rm data/filler; cp -a data/. after/\n";
    const std::string command = "cd '" + run.dir().string() + "' && unshare -rm sh inside.sh";
    ASSERT_EQ(std::system(command.c_str()), 0) << run.errors();
    EXPECT_EQ(Text(run.file("status.txt")), "4\n") << "the game ended with its progress not saved";
    EXPECT_TRUE(Contains(run.errors(), "No space left on device")) << run.errors();
    auto failed = run.state("failed.json");
    ASSERT_TRUE(failed);
    EXPECT_TRUE(ShowedBox(*failed, "Progress could not be saved !"));
    EXPECT_EQ(ChosenCannon(run.file("after") / kSave), 0) << "the save of the first run is whole";
    for (const auto& entry : fs::directory_iterator(run.file("after")))
        EXPECT_FALSE(Contains(entry.path().filename(), ".tmp-")) << entry.path();
}

TEST(SaveFolder, EachEndingSignalSavesAndEndsCleanly) {
    for (int signal : {SIGHUP, SIGTERM, SIGINT}) {
        SCOPED_TRACE(strsignal(signal));
        MorvaRun run(std::string("signal_") + std::to_string(signal));
        const pid_t game = run.start(SwitchSoundAndChooseCannonTwo() + "state ready.json\nwait 60\nquit\n", {});
        ASSERT_TRUE(WaitForFile(run.file("ready.json"), kMostSeconds)) << run.errors();
        kill(game, signal);
        EXPECT_EQ(MorvaRun::finish(game, kMostSeconds), 0) << run.errors();
        EXPECT_EQ(ChosenCannon(run.dataDir() / kSave), 2) << "the progress made before the signal is on disk";
    }
}

}  // namespace
