#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "MiniJson.h"
#include "MorvaRun.h"
#include "tests/progress/SaveLayout.h"

#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

namespace fs = std::filesystem;
using namespace taps;

namespace {

constexpr const char* kSaveFile = "MorvaV2.vok";
constexpr std::uintmax_t kSaveFileSize = 1360;

// Enough time for a 0.8 s fade and the scene to become ready.
constexpr const char* kAfterFade = "wait 1.2\n";

// Whether the dump's audio calls hold one that starts with `call` and names `sound`.
bool Heard(const Json& state, const std::string& call, const std::string& sound = "") {
    for (const auto& made : state["audio"].items) {
        if (made.text.rfind(call, 0) == 0 && made.text.find(sound) != std::string::npos) return true;
    }
    return false;
}

// Whether the scene on screen shows a digit label reading `text`.
bool Shows(const Json& state, const std::string& text) {
    const auto& labels = state["labels"].items;
    return std::any_of(labels.begin(), labels.end(), [&](const Json& label) { return label.text == text; });
}

// Puts a stored save where the run's game will read it.
void StoreSave(const MorvaRun& run, const SaveBytes& bytes) {
    fs::create_directories(run.dataDir());
    std::ofstream(run.dataDir() / kSaveFile, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

TEST(Morva, FirstRunCreatesTheSaveFile) {
    MorvaRun run("first_run");
    ASSERT_EQ(run.run("wait 1\nstate menu.json\nquit\n"), 0)
        << run.errors();

    const fs::path save = run.dataDir() / kSaveFile;
    ASSERT_TRUE(fs::exists(save));
    EXPECT_EQ(fs::file_size(save), kSaveFileSize);

    auto menu = run.state("menu.json");
    ASSERT_TRUE(menu);
    EXPECT_EQ((*menu)["scene"].asInt(), 1);
    EXPECT_TRUE(Heard(*menu, "playBackgroundMusic", "androidMusic/menuB.ogg"));
    EXPECT_GT((*menu)["drawCalls"].asInt(), 0);
    const Json& open = (*menu)["save"]["openLevels"];
    ASSERT_EQ(open.items.size(), 4u);
    ASSERT_EQ(open[0].items.size(), 1u);  // a new save opens only the first level
    EXPECT_EQ(open[0][0].asInt(), 0);
    EXPECT_TRUE(open[1].items.empty());
}

TEST(Morva, WalksFromTheMainMenuIntoLevelOneAndBackToTheLevelSelect) {
    MorvaRun run("walk");
    std::string script = std::string("wait 1\n") +
        "tap " + kStartButton + "\n" + kAfterFade + "state chapters.json\n" +
        "tap " + kFrontChapter + "\n" + kAfterFade + "state levels.json\n" +
        "tap " + kLevelOne + "\n" + kAfterFade + "state story.json\n" +
        "screenshot story.png\n"
        "tap " + kStoryPicture + "\n" +
        "wait 3.5\n"  // fade, the cannon slides in, the first shot is held back one second
        "state play.json\n"
        "down 500 300\nframes 5\nmove 520 310\nframes 5\nup 540 320\n"
        "wait 0.5\nstate shot.json\nscreenshot shot.png\n"
        "tap " + kPauseButton + "\n" + "wait 0.3\nstate paused.json\n" +
        "tap " + kChooseLevelButton + "\n" + kAfterFade + "state back.json\nquit\n";
    ASSERT_EQ(run.run(script), 0) << run.errors();

    auto chapters = run.state("chapters.json");
    auto levels = run.state("levels.json");
    auto story = run.state("story.json");
    auto play = run.state("play.json");
    auto shot = run.state("shot.json");
    auto paused = run.state("paused.json");
    auto back = run.state("back.json");
    ASSERT_TRUE(chapters && levels && story && play && shot && paused && back);

    EXPECT_EQ((*chapters)["scene"].asInt(), 2);
    EXPECT_EQ((*levels)["scene"].asInt(), 5);
    EXPECT_EQ((*levels)["chapter"].asInt(), 0);
    EXPECT_EQ((*story)["scene"].asInt(), 6);
    EXPECT_EQ((*play)["scene"].asInt(), 7);
    EXPECT_EQ((*play)["chapter"].asInt(), 0);
    EXPECT_EQ((*play)["level"].asInt(), 0);
    EXPECT_FALSE((*play)["paused"].flag);
    ASSERT_EQ((*play)["play"].kind, Json::Kind::Object);
    EXPECT_TRUE(Heard(*shot, "playEffect", "androidMusic/bullet_f.ogg")) << "the shot was fired";
    EXPECT_TRUE((*paused)["paused"].flag);
    EXPECT_TRUE((*paused)["play"]["panelShown"].flag);
    EXPECT_EQ((*back)["scene"].asInt(), 5);
    EXPECT_EQ((*back)["play"].kind, Json::Kind::Null);
}

// A game started on a save written byte by byte shows that progress in its menus and in play.
TEST(Morva, AStoredSaveShowsItsProgressInTheMenusAndInPlay) {
    MorvaRun run("stored_save");
    StoredSave save;
    for (int level = 1; level < 5; ++level) save.open(0, level);
    save.stars(0, 0, 3).score(0, 0, 31000).stars(0, 1, 2).stars(0, 2, 1);
    save.open(1, 0).open(1, 1).stars(1, 0, 3);
    save.open(3, 0).stars(3, 0, 2);
    save.coins(4321).props(4).own(1, true).cannon(1);
    StoreSave(run, save.bytes());
    const std::string levelSix = "180 290", levelThree = "480 395";  // closed and open
    ASSERT_EQ(run.run(std::string("wait 1\nstate menu.json\n") +
                      "tap " + kStartButton + "\n" + kAfterFade + "state chapters.json\n" +
                      "tap " + kFrontChapter + "\n" + kAfterFade + "state levels.json\n" +
                      "tap " + levelSix + "\n" + kAfterFade + "state closed.json\n" +
                      "tap " + levelThree + "\n" + kAfterFade + "state play.json\nquit\n"),
              0)
        << run.errors();
    auto menu = run.state("menu.json");
    auto chapters = run.state("chapters.json");
    auto levels = run.state("levels.json");
    auto closed = run.state("closed.json");
    auto play = run.state("play.json");
    ASSERT_TRUE(menu && chapters && levels && closed && play);

    const Json& stored = (*menu)["save"];
    EXPECT_EQ(stored["coins"].asInt(), 4321);
    EXPECT_EQ(stored["props"].asInt(), 4);
    EXPECT_EQ(stored["cannon"].asInt(), 1);
    ASSERT_EQ(stored["openLevels"].items.size(), 4u);
    EXPECT_EQ(stored["openLevels"][0].items.size(), 5u);
    EXPECT_EQ(stored["openLevels"][1].items.size(), 2u);
    EXPECT_TRUE(stored["openLevels"][2].items.empty());
    ASSERT_EQ(stored["openLevels"][3].items.size(), 1u);
    ASSERT_EQ(stored["chapterStars"].items.size(), 4u);
    EXPECT_EQ(stored["chapterStars"][3].asInt(), 2);
    EXPECT_EQ(stored["levelStars"][0][1].asInt(), 2);

    // The chapter select: the page total and each open chapter's stars; chapter 3 is closed.
    EXPECT_EQ((*chapters)["scene"].asInt(), 2);
    EXPECT_TRUE(Shows(*chapters, "9/180"));
    EXPECT_TRUE(Shows(*chapters, "6/60"));
    EXPECT_TRUE(Shows(*chapters, "3/60"));
    EXPECT_FALSE(Shows(*chapters, "0/60")) << "a closed chapter shows no count";
    // The level select of the first chapter: its total; a closed level takes no tap, an open one is played.
    EXPECT_EQ((*levels)["scene"].asInt(), 5);
    EXPECT_TRUE(Shows(*levels, "6/60"));
    EXPECT_EQ((*closed)["scene"].asInt(), 5);
    EXPECT_EQ((*play)["scene"].asInt(), 7);
    EXPECT_EQ((*play)["chapter"].asInt(), 0);
    EXPECT_EQ((*play)["level"].asInt(), 2);
    EXPECT_TRUE(Shows(*play, "4321")) << "the coin count in play";
    const auto& pictures = (*play)["texturePictures"].items;
    EXPECT_TRUE(std::any_of(pictures.begin(), pictures.end(),
                            [](const Json& picture) { return picture["file"].text == "Cannon1.png"; }))
        << "the selected cannon is the one in play";
}

// A dump only looks. A save whose prop count was changed behind its mirror is reset where the game
// reads the props (the shop, play), never by a `state` on the main menu: the stars stay.
TEST(Morva, AStateDumpLeavesATamperedSaveAsItIs) {
    MorvaRun run("dump_only_looks");
    StoredSave save;
    save.open(0, 1).stars(0, 0, 3).stars(0, 1, 2).coins(4321);
    save.tamper32(save_layout::kV2Record + save_layout::kV1Props, 5);
    StoreSave(run, save.bytes());
    ASSERT_EQ(run.run(std::string("wait 1\nstate menu.json\nstate again.json\n") + "tap " + kStartButton + "\n" +
                      kAfterFade + "state chapters.json\nquit\n"),
              0)
        << run.errors();
    auto menu = run.state("menu.json");
    auto again = run.state("again.json");
    auto chapters = run.state("chapters.json");
    ASSERT_TRUE(menu && again && chapters);
    for (const Json* dump : {&*menu, &*again}) {
        EXPECT_EQ((*dump)["save"]["coins"].asInt(), 4321);
        EXPECT_EQ((*dump)["save"]["props"].asInt(), 5) << "the stored value, as it stands";
        EXPECT_EQ((*dump)["save"]["chapterStars"][0].asInt(), 5);
    }
    EXPECT_TRUE(Shows(*chapters, "5/60"));
    EXPECT_TRUE(Shows(*chapters, "5/180"));
}

// On the desktop Esc asks first; its "yes" (Enter) ends the game.
TEST(Morva, BackKeyOnTheMainMenuSavesAndEnds) {
    MorvaRun run("back_key");
    // The game ends on the back key, so the dump after it is never written.
    ASSERT_EQ(run.run("wait 1\nback\nwait 0.5\nkey enter\nwait 2\nstate after.json\n"), 0) << run.errors();
    EXPECT_FALSE(fs::exists(run.file("after.json")));
    const fs::path save = run.dataDir() / kSaveFile;
    ASSERT_TRUE(fs::exists(save));
    EXPECT_EQ(fs::file_size(save), kSaveFileSize);
}

TEST(Morva, BackgroundPausesAndSavesForegroundResumes) {
    MorvaRun run("background");
    ASSERT_EQ(run.run("wait 1\nbackground\nstate bg.json\nforeground\nframes 2\nstate fg.json\nquit\n"),
              0)
        << run.errors();
    auto bg = run.state("bg.json");
    auto fg = run.state("fg.json");
    ASSERT_TRUE(bg && fg);
    EXPECT_TRUE((*bg)["paused"].flag);
    EXPECT_TRUE((*bg)["backgroundPause"].flag);
    EXPECT_TRUE(Heard(*bg, "pauseBackgroundMusic"));
    EXPECT_FALSE((*fg)["paused"].flag) << "coming back undoes the background's own pause";
    EXPECT_FALSE((*fg)["backgroundPause"].flag);
    EXPECT_TRUE(Heard(*fg, "resumeBackgroundMusic"));
    EXPECT_EQ((*fg)["scene"].asInt(), 1);
}

// Mean brightness of a band of rows in an RGBA picture.
double Brightness(const unsigned char* rgba, int width, int rowBegin, int rowEnd) {
    double sum = 0;
    for (int y = rowBegin; y < rowEnd; ++y) {
        for (int x = 0; x < width; ++x) {
            const unsigned char* p = rgba + 4 * (y * width + x);
            sum += p[0] + p[1] + p[2];
        }
    }
    return sum / (3.0 * width * (rowEnd - rowBegin));
}

TEST(Morva, SquareScreenShowsTheBorderBands) {
    MorvaRun run("border");
    ASSERT_EQ(run.run("wait 1\nscreenshot menu.png\nstate menu.json\nquit\n", {"--size", "1024x768"}),
              0)
        << run.errors();
    auto menu = run.state("menu.json");
    ASSERT_TRUE(menu);
    EXPECT_TRUE((*menu)["border"].flag);

    int w = 0, h = 0, channels = 0;
    unsigned char* pixels = stbi_load(run.file("menu.png").c_str(), &w, &h, &channels, 4);
    ASSERT_NE(pixels, nullptr);
    ASSERT_EQ(w, 1024);
    ASSERT_EQ(h, 768);
    // 1024 x 768 letter-boxes the design into 1024 x 576: 96-pixel bands above and below.
    constexpr int kBand = 96;
    EXPECT_GT(Brightness(pixels, w, 0, kBand), 2.0) << "top band drawn";
    EXPECT_GT(Brightness(pixels, w, h - kBand, h), 2.0) << "bottom band drawn";
    stbi_image_free(pixels);
}

TEST(Morva, MuteStartsWithSoundOff) {
    MorvaRun run("mute");
    ASSERT_EQ(run.run("wait 1\nstate menu.json\nquit\n", {"--mute"}), 0) << run.errors();
    auto menu = run.state("menu.json");
    ASSERT_TRUE(menu);
    EXPECT_FALSE((*menu)["soundOn"].flag);
    EXPECT_TRUE(Heard(*menu, "setBackgroundMusicVolume 0.00"));
    EXPECT_TRUE(Heard(*menu, "setEffectsVolume 0.00"));
}

// `ticks N` stops on the step waited for: exactly with --fast, where the run steps the world itself;
// in real time, where the logic thread steps on while the dump is written (and a busy machine can
// hold the game's main thread back), within the 4 steps every recorded shot is allowed.
TEST(Morva, TicksWaitsUntilTheLevelsWorldHasSteppedThatOften) {
    const std::string script = std::string("wait 1\n") + "tap " + kStartButton + "\n" + kAfterFade +
                               "tap " + kFrontChapter + "\n" + kAfterFade + "tap " + kLevelOne + "\n" +
                               kAfterFade + "tap " + kStoryPicture + "\n" +
                               "ticks 100\nstate first.json\n"
                               "ticks 100\nstate again.json\n"  // already there: no wait
                               "ticks 181\nstate later.json\nquit\n";
    for (const bool fast : {true, false}) {
        MorvaRun run(fast ? "ticks_fast" : "ticks_real_time");
        ASSERT_EQ(fast ? run.run(script) : run.runInRealTime(script), 0) << run.errors();
        const auto first = run.state("first.json"), again = run.state("again.json"), later = run.state("later.json");
        ASSERT_TRUE(first && again && later);
        ASSERT_EQ((*first)["scene"].asInt(), 7);
        const int slack = fast ? 0 : 4;
        EXPECT_GE((*first)["play"]["ticks"].asInt(), 100);
        EXPECT_LE((*first)["play"]["ticks"].asInt(), 100 + slack) << (fast ? "fast" : "real time");
        EXPECT_LE((*again)["play"]["ticks"].asInt(), 100 + slack) << (fast ? "fast" : "real time");
        EXPECT_GE((*later)["play"]["ticks"].asInt(), 181);
        EXPECT_LE((*later)["play"]["ticks"].asInt(), 181 + slack) << (fast ? "fast" : "real time");
    }
}

TEST(Morva, TicksOutsideALevelNamesTheLine) {
    MorvaRun run("ticks_in_menu");
    EXPECT_EQ(run.run("wait 0.5\nticks 10\n"), 1);
    EXPECT_NE(run.errors().find("line 2: 'ticks' waits on a level being played"), std::string::npos) << run.errors();
}

TEST(Morva, ScriptErrorNamesTheLine) {
    MorvaRun run("bad_script");
    EXPECT_NE(run.run("wait 0.1\nfly 3\n"), 0);
    EXPECT_NE(run.errors().find("line 2"), std::string::npos) << run.errors();
}

TEST(Morva, ScreenshotIntoAMissingDirectoryNamesTheLine) {
    MorvaRun run("bad_screenshot");
    EXPECT_NE(run.run("frames 2\nscreenshot nowhere/at/all.png\n"), 0);
    EXPECT_NE(run.errors().find("line 2"), std::string::npos) << run.errors();
}

TEST(Morva, MissingAssetsAreReportedAtStart) {
    MorvaRun run("no_assets");
    EXPECT_NE(run.run("quit\n", {"--assets", "no-such-dir"}), 0);
    EXPECT_NE(run.errors().find("no-such-dir"), std::string::npos) << run.errors();
}

TEST(Morva, UnwritableDataDirIsReportedAtStart) {
    MorvaRun run("bad_data_dir");
    std::ofstream(run.file("occupied")) << "a file, not a directory";
    EXPECT_NE(run.run("quit\n", {"--data-dir", "occupied/data"}), 0);
    EXPECT_NE(run.errors().find("occupied/data"), std::string::npos) << run.errors();
}

}  // namespace
