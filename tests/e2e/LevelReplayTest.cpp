// Every level played through the real game: `morva --headless --script` on a save with every level
// open walks the menus into the level, fires the level checker's recorded shot through the touch
// path while the logic thread steps the world in real time, and the game's own state dump must say
// the level was won with three stars. One test per level, so that ctest runs them side by side.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "MiniJson.h"
#include "MorvaRun.h"
#include "core/GameState.h"
#include "core/PlayLayout.h"
#include "engine/platform/FileUtils.h"
#include "progress/save/SaveGame.h"
#include "tools/levelcheck/HeadlessPlay.h"
#include "tools/levelcheck/LevelReport.h"
#include "tools/levelcheck/ShotSearch.h"

namespace {

constexpr int kChapters = core::kChapterCount, kLevelsPerChapter = core::kLevelsPerChapter;
// The timing slack every recorded shot of a level with orbits has (steps either way).
const int kSlackTicks = SearchOptions{}.slackTicks;
// The checker gives up on a shot still flying after this many steps; the wait after the shot ends
// sooner, as soon as the level is decided.
constexpr int kLongestFlight = HeadlessPlay::kShotTickLimit;
// The finger goes down a few steps before the recorded one, and lifts on it. Never before this
// step, a little after the first shot of the level may go: the fire delay counts frames, and a
// touch before it ends is not taken as aiming.
constexpr int kFingerDownTick = HeadlessPlay::kEarliestFireTick + 23;
constexpr int kFingerDownSteps = 10;

int FingerDownTick(int fireTick) { return std::min(fireTick, std::max(kFingerDownTick, fireTick - kFingerDownSteps)); }

// The first shot recorded for (chapter, level) in the checker's solutions file.
std::optional<PlannedShot> FindSolution(int chapter, int level) {
    std::ifstream file(MORVA_SOLUTIONS_FILE);
    int bad = 0;
    for (const Solution& solution : levelcheck::ReadSolutions(file, &bad))
        if (solution.chapter == chapter && solution.level == level && !solution.shots.empty())
            return solution.shots.front();
    return std::nullopt;
}

// A save with every level of every chapter open, written by the game's own save code.
void WriteOpenSave(const std::filesystem::path& dataDir) {
    std::filesystem::create_directories(dataDir);
    engine::FileUtils::instance().setWritablePath(dataDir.string() + "/");
    SaveGame save;
    save.Reset(true);
    for (int chapter = 0; chapter < kChapters; ++chapter)
        for (int level = 0; level < kLevelsPerChapter; ++level) save.SetLevelOpen(chapter, level, 1);
    save.Write(true);
}

// The point on the screen where a finger lifting fires at `degrees`, as the checker fires it.
std::string FingerFor(double degrees) {
    const engine::Vec2 finger = HeadlessPlay::FingerFor(degrees);
    return std::to_string(static_cast<int>(finger.x)) + " " + std::to_string(static_cast<int>(finger.y));
}

// Taps from the main menu to the level's button (design units, from the menus' layouts).
std::string WalkToLevel(int chapter, int level) {
    const char* afterFade = "wait 1.2\n";
    std::string script = std::string("wait 1\ntap ") + taps::kStartButton + "\n" + afterFade;
    switch (chapter) {
        case 0: script += std::string("tap ") + taps::kFrontChapter + "\n"; break;
        // A swipe to the left turns the chapter on the right to the front, one to the right the
        // chapter at the back; only the front chapter opens.
        case 1: script += "down 900 330\nmove 700 330\nup 650 330\n" + std::string(afterFade) + "tap " + taps::kFrontChapter + "\n"; break;
        case 2: script += "down 100 120\nmove 300 120\nup 350 120\n" + std::string(afterFade) + "tap " + taps::kFrontChapter + "\n"; break;
        default: script += "tap 932 10\n" + std::string(afterFade) + "tap 480 270\n"; break;  // page two
    }
    script += afterFade;
    const int column = level % 5, row = level / 5;
    script += "tap " + std::to_string(180 + 150 * column) + " " + std::to_string(395 - 105 * row) + "\n" + afterFade;
    if (chapter == 0 && level == 0) script += std::string("tap ") + taps::kStoryPicture + "\n" + afterFade;
    return script;
}

class LevelReplay : public testing::TestWithParam<int> {};

TEST_P(LevelReplay, TheRecordedShotWinsWithThreeStars) {
    const int chapter = GetParam() / kLevelsPerChapter, level = GetParam() % kLevelsPerChapter;
    const std::optional<PlannedShot> shot = FindSolution(chapter, level);
    ASSERT_TRUE(shot) << "no recorded shot in " << MORVA_SOLUTIONS_FILE;

    MorvaRun run("replay_" + std::to_string(chapter + 1) + "_" + std::to_string(level + 1));
    WriteOpenSave(run.dataDir());
    const std::string finger = FingerFor(shot->angle);
    const std::string script = WalkToLevel(chapter, level) +
                               "state entered.json\n"
                               "ticks " + std::to_string(FingerDownTick(shot->waitTicks)) + "\n" +
                               "down " + finger + "\n" +
                               "ticks " + std::to_string(shot->waitTicks) + "\n" +
                               "up " + finger + "\n" +
                               "state fired.json\n" +
                               "ticks " + std::to_string(shot->waitTicks + kLongestFlight) + "\n" +
                               "frames 130\n"  // the summary comes 1.8 s after the outcome
                               "state end.json\nquit\n";
    ASSERT_EQ(run.runInRealTime(script), 0) << run.errors();

    const auto entered = run.state("entered.json"), fired = run.state("fired.json"), end = run.state("end.json");
    ASSERT_TRUE(entered && fired && end);
    ASSERT_EQ((*entered)["scene"].asInt(), static_cast<int>(core::SceneCode::Play)) << "the walk did not reach the level";
    EXPECT_EQ((*entered)["chapter"].asInt(), chapter);
    EXPECT_EQ((*entered)["level"].asInt(), level);
    // The shot left on the step it was recorded for, give or take the slack every recorded shot has.
    EXPECT_NEAR((*fired)["play"]["ticks"].asInt(), shot->waitTicks, kSlackTicks);
    EXPECT_TRUE((*end)["play"]["levelWon"].flag) << "score " << (*end)["play"]["score"].asInt();
    EXPECT_EQ((*end)["play"]["stars"].asInt(), 3);
    EXPECT_TRUE((*end)["play"]["panelShown"].flag);
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, LevelReplay, testing::Range(0, kChapters * kLevelsPerChapter),
                         [](const testing::TestParamInfo<int>& info) {
                             return "Level" + std::to_string(info.param / kLevelsPerChapter + 1) + "_" +
                                    std::to_string(info.param % kLevelsPerChapter + 1);
                         });

}  // namespace
