#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "MiniJson.h"
#include "MorvaRun.h"

// A fast scripted run steps the world in time with its frames: the same script gives the same
// frames and state every time, and the speed button changes only how many steps a frame holds.

using namespace taps;

namespace {

std::string Slurp(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// From a fresh start into level 1-1, past its story, until its first shot may be fired.
std::string IntoLevelOne() {
    return std::string("wait 1\n") + "tap " + kStartButton + "\nwait 1.2\n" + "tap " + kFrontChapter +
           "\nwait 1.2\n" + "tap " + kLevelOne + "\nwait 1.2\n" + "tap " + kStoryPicture + "\nwait 3.5\n";
}

// The aim of level 1-1's recorded winning shot (15.9 degrees), turned in by the arrow keys.
std::string AimTheRecordedShot() {
    std::string keys;
    for (int i = 0; i < 15; ++i) keys += "key shift+up\n";
    for (int i = 0; i < 9; ++i) keys += "key up\n";
    return keys;
}

TEST(ReproducibleRun, TheSameScriptGivesTheSameFramesAndState) {
    const std::string script = IntoLevelOne() + AimTheRecordedShot() +
                               "key space\nframes 25\nstate flying.json\nscreenshot flying.png\n"
                               "wait 4\nstate end.json\nquit\n";
    MorvaRun first("repeat_first"), second("repeat_second");
    ASSERT_EQ(first.run(script), 0) << first.errors();
    ASSERT_EQ(second.run(script), 0) << second.errors();

    auto flying = first.state("flying.json");
    ASSERT_TRUE(flying);
    ASSERT_EQ((*flying)["play"].kind, Json::Kind::Object);
    EXPECT_FALSE((*flying)["play"]["bodies"].items.empty());
    for (const char* file : {"flying.json", "end.json", "flying.png"}) {
        SCOPED_TRACE(file);
        const std::string a = Slurp(first.file(file)), b = Slurp(second.file(file));
        EXPECT_FALSE(a.empty());
        EXPECT_TRUE(a == b) << "the two runs differ";
    }
}

TEST(ReproducibleRun, TheRecordedShotWinsTheSameAtSpeedOneAndThree) {
    struct Outcome {
        bool won;
        int score, stars;
        long long stepsInOneSecond;
    };
    auto play = [](const std::string& name, int speedTaps) -> Outcome {
        std::string script = IntoLevelOne();
        for (int i = 0; i < speedTaps; ++i) script += "tap 185 40\n";  // the speed button
        script += AimTheRecordedShot() + "state aimed.json\nkey space\nwait 1\nstate second.json\nwait 8\n"
                  "state end.json\nquit\n";
        MorvaRun run(name);
        EXPECT_EQ(run.run(script), 0) << run.errors();
        auto aimed = run.state("aimed.json"), second = run.state("second.json"), end = run.state("end.json");
        if (!aimed || !second || !end || (*end)["play"].kind != Json::Kind::Object) {
            ADD_FAILURE() << name << ": the run wrote no play state";
            return {};
        }
        EXPECT_EQ((*aimed)["play"]["speed"].asInt(), speedTaps + 1) << name;
        return {(*end)["play"]["levelWon"].flag, (*end)["play"]["score"].asInt(),
                (*end)["play"]["stars"].asInt(),
                (long long)((*second)["logicSteps"].number - (*aimed)["logicSteps"].number)};
    };
    const Outcome normal = play("speed_one", 0);
    const Outcome fast = play("speed_three", 2);
    EXPECT_TRUE(normal.won);
    EXPECT_TRUE(fast.won);
    EXPECT_EQ(fast.score, normal.score) << "every step is the same at every speed";
    EXPECT_EQ(fast.stars, normal.stars);
    EXPECT_EQ(normal.stars, 3);
    // A second of frames holds about 1000 / 13 steps at x1 and three times that at x3 (a level
    // that is over takes no more steps, so the shot is still flying after one second here).
    EXPECT_NEAR(double(normal.stepsInOneSecond), 1000.0 / 13, 2);
    EXPECT_NEAR(double(fast.stepsInOneSecond), 3000.0 / 13, 2);
}

}  // namespace
