/*
 * Plays scripts of taps, keys and waits in the real game and judges them by the JSON dumps and the
 * settings file they leave behind. A test first runs its script through MorvaRun, then reads the
 * dumps back by the names the script gave them. Launches made from one MorvaRun share its data
 * directory, so a later launch starts from the settings an earlier one wrote; the tests on
 * remembered settings rest on that, and the order of their launches matters.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "MiniJson.h"
#include "MorvaRun.h"

// The main menu's help, records and settings in the real game: they open, page and come back,
// and the settings outlive the run.

using namespace taps;
namespace fs = std::filesystem;

namespace {

// Outlasts the 0.8 s fade between scenes; a tap or dump sent sooner could still meet the old
// scene.
constexpr const char* kAfterFade = "wait 1.2\n";
constexpr const char* kSettingsFile = "MorvaSettings.txt";

// Settings rows (design units): the effects' "-", the sound switch.
constexpr const char* kEffectsDown = "430 400";
constexpr const char* kSoundSwitch = "565 260";
constexpr const char* kMainMenuSoundSwitch = "925 30";

// Compares the whole call, arguments included, so a volume must be spelled with its two decimals,
// as in "setEffectsVolume 0.70".
bool Heard(const Json& state, const std::string& call) {
    for (const auto& made : state["audio"].items)
        if (made.text == call) return true;
    return false;
}

// A file that can't be opened gives an empty string, so the searches in it fail as ordinary
// expectations and print nothing after them.
std::string Slurp(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

TEST(ComfortScenes, HelpAndRecordsOpenTurnTheirPagesAndComeBack) {
    MorvaRun run("help_and_records");
    // Leaves the two scenes by different ways, help by the back key and records by the corner
    // button, so both returns to the menu are covered.
    const std::string script = std::string("wait 1\n") + "tap " + kHelpButton + "\n" + kAfterFade +
                               "state help0.json\nkey right\nstate help1.json\n"
                               // A finger drawn from right to left brings the next page.
                               "down 700 270\nframes 3\nmove 500 270\nframes 3\nup 400 270\nframes 2\n"
                               "state help2.json\nkey left\nkey left\nkey left\nstate help-first.json\n"
                               "back\n" + kAfterFade + "state menu.json\n" +
                               "tap " + kRecordsButton + "\n" + kAfterFade + "state records.json\n" +
                               "key right\nstate records1.json\ntap " + kCornerBackButton + "\n" + kAfterFade +
                               "state menu-again.json\nquit\n";
    ASSERT_EQ(run.run(script), 0) << run.errors();
    struct Expect {
        const char* dump;
        int scene;
        int page;  // -1: no paged scene
    };
    // Three lefts from page 2 go to 1, to 0 and then nowhere: help-first.json shows that the first
    // page neither wraps round nor leaves the scene.
    for (Expect e : {Expect{"help0.json", 8, 0}, Expect{"help1.json", 8, 1}, Expect{"help2.json", 8, 2},
                     Expect{"help-first.json", 8, 0}, Expect{"menu.json", 1, -1}, Expect{"records.json", 9, 0},
                     Expect{"records1.json", 9, 1}, Expect{"menu-again.json", 1, -1}}) {
        SCOPED_TRACE(e.dump);
        auto state = run.state(e.dump);
        ASSERT_TRUE(state);
        EXPECT_EQ((*state)["scene"].asInt(), e.scene);
        // Outside the paged scenes the dump holds a null here, so its kind is checked; page 0 is a
        // real page and can't stand for "none".
        if (e.page < 0)
            EXPECT_EQ((*state)["menuPage"].kind, Json::Kind::Null);
        else
            EXPECT_EQ((*state)["menuPage"].asInt(), e.page);
        EXPECT_TRUE((*state)["messageBoxes"].items.empty()) << "no message box";
    }
}

TEST(ComfortScenes, SettingsAndTheMainMenuSwitchAgreeAndOutliveTheRun) {
    MorvaRun run("settings");
    // Three taps on "-" take the effects from the default 10 to 7 before the switch is touched.
    const std::string first = std::string("wait 1\n") + "tap " + kSettingsButton + "\n" + kAfterFade + "tap " +
                              kEffectsDown + "\ntap " + kEffectsDown + "\ntap " + kEffectsDown + "\ntap " +
                              kSoundSwitch + "\nstate changed.json\nquit\n";
    ASSERT_EQ(run.run(first), 0) << run.errors();
    auto changed = run.state("changed.json");
    ASSERT_TRUE(changed);
    EXPECT_EQ((*changed)["scene"].asInt(), 10);
    // Still 7 with the sound off: the switch sends 0.00 to the channels but leaves the chosen
    // level alone, so it can come back later.
    EXPECT_EQ((*changed)["effectsVolume"].asInt(), 7);
    EXPECT_FALSE((*changed)["soundOn"].flag);
    // Each step down is heard at once, then the switch silences both channels.
    for (const char* call : {"setEffectsVolume 0.90", "setEffectsVolume 0.80", "setEffectsVolume 0.70",
                             "setEffectsVolume 0.00", "setBackgroundMusicVolume 0.00"})
        EXPECT_TRUE(Heard(*changed, call)) << call;
    const std::string written = Slurp(run.dataDir() / kSettingsFile);
    EXPECT_NE(written.find("effects-volume = 7"), std::string::npos) << written;
    EXPECT_NE(written.find("sound = off"), std::string::npos) << written;

    // The next start begins with them; the main menu's switch turns sound back on for good.
    ASSERT_EQ(run.run("wait 1\nstate start.json\ntap " + std::string(kMainMenuSoundSwitch) + "\nquit\n"), 0)
        << run.errors();
    // Dumped before the tap on the switch, so it shows what was loaded from the file; what the tap
    // did is left to the third launch.
    auto start = run.state("start.json");
    ASSERT_TRUE(start);
    EXPECT_FALSE((*start)["soundOn"].flag);
    EXPECT_EQ((*start)["effectsVolume"].asInt(), 7);
    ASSERT_EQ(run.run("wait 1\nstate third.json\nquit\n"), 0) << run.errors();
    auto third = run.state("third.json");
    ASSERT_TRUE(third);
    EXPECT_TRUE((*third)["soundOn"].flag);
    EXPECT_EQ((*third)["effectsVolume"].asInt(), 7);
}

// --mute and --fullscreen hold for their run: in force and shown, never written; F11 is the
// player's own choice and is.
TEST(ComfortScenes, LaunchOptionsHoldForTheirRunOnly) {
    MorvaRun run("run_options");
    const std::vector<std::string> options = {"--mute", "--fullscreen"};
    // The options go to this launch alone. The tap on "-" changes a setting of the player's own,
    // 10 to 9, while both options are in force, so the file has to take the one and leave out the
    // others.
    ASSERT_EQ(run.run(std::string("wait 1\nstate launched.json\ntap ") + kSettingsButton + "\n" + kAfterFade +
                          "tap " + kEffectsDown + "\nquit\n",
                      options),
              0)
        << run.errors();
    auto launched = run.state("launched.json");
    ASSERT_TRUE(launched);
    EXPECT_FALSE((*launched)["soundOn"].flag);
    EXPECT_TRUE((*launched)["fullscreen"].flag);
    const std::string written = Slurp(run.dataDir() / kSettingsFile);
    EXPECT_NE(written.find("effects-volume = 9"), std::string::npos) << written;
    EXPECT_NE(written.find("sound = on"), std::string::npos) << written;
    EXPECT_NE(written.find("fullscreen = off"), std::string::npos) << written;

    // Started without options on the same data directory: had the mute or the fullscreen leaked
    // into the file, it would show here.
    ASSERT_EQ(run.run("wait 1\nstate next.json\nquit\n"), 0) << run.errors();
    auto next = run.state("next.json");
    ASSERT_TRUE(next);
    EXPECT_TRUE((*next)["soundOn"].flag);
    EXPECT_FALSE((*next)["fullscreen"].flag);

    // Out of the launch's fullscreen and back by F11: now the player's choice, and remembered.
    ASSERT_EQ(run.run("wait 1\nkey f11\nframes 2\nkey f11\nframes 2\nquit\n", {"--fullscreen"}), 0) << run.errors();
    // Two presses end in the same fullscreen the option asked for, yet this time it is written,
    // because the keys and not the option set it last.
    EXPECT_NE(Slurp(run.dataDir() / kSettingsFile).find("fullscreen = on"), std::string::npos);
}

TEST(ComfortScenes, AMalformedSettingsFileGivesTheDefaults) {
    MorvaRun run("bad_settings");
    // The game has not run yet and an ofstream makes no directories, so the data directory must
    // exist before the file is written.
    fs::create_directories(run.dataDir());
    // Each line is wrong in its own way: raw bytes with no usable key, a word that is neither on
    // nor off, and a volume far above the full 10.
    const char bad[] = "\0\xff garbage = =\nsound=maybe\neffects-volume = 300\n";
    // The text begins with a zero byte, so its length is passed along; taken as a plain C string
    // it would end at once and leave an empty file. The minus one drops the closing zero.
    std::ofstream(run.dataDir() / kSettingsFile, std::ios::binary) << std::string(bad, sizeof bad - 1);
    ASSERT_EQ(run.run("wait 1\nstate menu.json\nquit\n"), 0) << run.errors();
    auto menu = run.state("menu.json");
    ASSERT_TRUE(menu);
    EXPECT_EQ((*menu)["scene"].asInt(), 1);
    EXPECT_TRUE((*menu)["soundOn"].flag);
    EXPECT_EQ((*menu)["effectsVolume"].asInt(), 10);
    EXPECT_EQ((*menu)["musicVolume"].asInt(), 10);
}

}  // namespace
