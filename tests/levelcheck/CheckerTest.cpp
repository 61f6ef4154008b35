#include <gtest/gtest.h>

#include <sstream>

#include "tools/levelcheck/HeadlessPlay.h"
#include "tools/levelcheck/LevelFairness.h"
#include "tools/levelcheck/LevelReport.h"
#include "tools/levelcheck/ShotSearch.h"

namespace {

// Nothing pulls in these levels, so the shot flies straight and the answers are known.
LevelData ThreeInARow() {
    LevelData level;
    level.objects = {levels::Target({400, 270}), levels::Target({550, 270}), levels::Target({700, 270}),
                     levels::Protected({600, 480})};
    return level;
}

// One target high, two low: no straight shot takes them all.
LevelData NoStraightLine() {
    LevelData level;
    level.objects = {levels::Target({400, 470}), levels::Target({500, 120}), levels::Target({700, 70}), levels::Protected({800, 480})};
    return level;
}

SearchOptions Coarse() {
    SearchOptions options;
    options.angleFrom = -45;
    options.angleTo = 45;
    options.angleStep = 1;
    options.followUpAngleStep = 1;
    return options;
}

LevelBuilder Builds(const LevelData& level) {
    return [level](HeadlessPlay& play) { play.BuildLevel(level); };
}

TEST(LevelChecker, FindsTheStraightShotThroughThreeTargetsInARow) {
    HeadlessPlay play;
    const LevelData level = ThreeInARow();
    const LevelVerdict verdict = levelcheck::SearchLevel(play, level, Builds(level), Coarse(), nullptr);
    EXPECT_TRUE(verdict.winnable);
    EXPECT_EQ(verdict.shotsToWin, 1);
    EXPECT_TRUE(verdict.threeStars);
    EXPECT_GE(verdict.bestSingleScore, 5000 + 11000 + 17000);
    ASSERT_EQ(verdict.solution.size(), 1u);
    EXPECT_NEAR(verdict.solution[0].angle, 0, 0.5);
    EXPECT_EQ(verdict.solution[0].waitTicks, HeadlessPlay::kEarliestFireTick);
    // Only aims within a few degrees of straight ahead pass through all three: a few of the 91 tried.
    EXPECT_GT(verdict.threeStarShare, 0.0);
    EXPECT_LT(verdict.threeStarShare, 8.0 / 91);
    EXPECT_EQ(verdict.shotsTried, 91);
}

TEST(LevelChecker, BuildsAWinShotByShotWhenNoSingleShotWins) {
    HeadlessPlay play;
    const LevelData level = NoStraightLine();
    const LevelVerdict verdict = levelcheck::SearchLevel(play, level, Builds(level), Coarse(), nullptr);
    EXPECT_TRUE(verdict.winnable);
    EXPECT_FALSE(verdict.threeStars);
    EXPECT_EQ(verdict.threeStarShare, 0);
    EXPECT_EQ(verdict.shotsToWin, 2);
    EXPECT_EQ(verdict.bestSingleScore / 1000, 16);  // two targets: 5000 + 11000 and the bonus
    EXPECT_TRUE(levelcheck::ReplayShots(play, Builds(level), verdict.solution));
}

TEST(LevelChecker, AShotIntoAProtectedObjectIsNoWin) {
    HeadlessPlay play;
    LevelData level = ThreeInARow();
    level.objects.push_back(levels::Protected({300, 270}));
    EXPECT_FALSE(levelcheck::ReplayShots(play, Builds(level), {{HeadlessPlay::kEarliestFireTick, 0}}));
    EXPECT_EQ(play.ProtectedLeft(), 1);
    EXPECT_EQ(play.TargetsLeft(), 3);
}

TEST(LevelChecker, FireTimesFollowTheSlowestOrbit) {
    LevelData still = ThreeInARow();
    EXPECT_EQ(levelcheck::kFireTicks(still, SearchOptions{}), std::vector<int>{HeadlessPlay::kEarliestFireTick});
    LevelData turning = still;
    turning.objects.push_back(levels::Planet(2, {700, 450}, 4, 80).AroundPoint({700, 450}, 10, 0.01f, 0, true, false));
    SearchOptions options;
    options.phases = 4;
    // One turn at 0.01 rad a step takes 629 steps; four fire times spread over it.
    const int e = HeadlessPlay::kEarliestFireTick;
    EXPECT_EQ(levelcheck::kFireTicks(turning, options), (std::vector<int>{e, e + 157, e + 314, e + 471}));
}

TEST(LevelFairness, FindsEveryKindOfFault) {
    struct Case {
        const char* what;
        std::vector<LevelObject> objects;
        const char* fault;  // part of the expected text, or null for a fair level
    };
    const std::vector<Case> cases{
        {"fair", {levels::Planet(0, {500, 270}, 3.5f, 100), levels::Target({700, 270})}, nullptr},
        {"overlap", {levels::Planet(0, {500, 270}, 3.5f, 100), levels::Target({540, 290})}, "overlaps target #2"},
        {"outside", {levels::Target({970, 270})}, "leaves the field"},
        {"at the muzzle", {levels::Target({180, 270})}, "crowds the muzzle"},
        {"range over the muzzle", {levels::Planet(0, {260, 270}, 5, 100)}, "reaches the muzzle"},
        {"orbit runs into a planet",
         {levels::Planet(0, {500, 270}, 3.5f, 100), levels::Target({0, 0}).AroundPoint({600, 270}, 100, 0.01f, 0, true, false)},
         "planet #1 overlaps target #2"},
        {"orbit leaves the field", {levels::Target({0, 0}).AroundPoint({800, 450}, 120, 0.01f, 0, true, false)},
         "leaves the field"},
        {"ship on its own planet", {levels::Planet(2, {500, 270}, 4, 90), levels::Protected({0, 0}).Around(0, 34, 0.004f, 0, true, true)},
         nullptr},
        {"second teleporter end", {levels::Teleporter({400, 400}, {600, 100}), levels::Target({610, 110})},
         "overlaps the second end"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LevelData level;
        level.objects = c.objects;
        const std::vector<FairnessFault> faults = levelcheck::CheckFairness(level);
        if (!c.fault) {
            EXPECT_TRUE(faults.empty()) << faults.front().text;
            continue;
        }
        ASSERT_FALSE(faults.empty());
        EXPECT_NE(faults.front().text.find(c.fault), std::string::npos) << faults.front().text;
    }
}

TEST(LevelReport, SolutionsAndVerdictsReadBackAsWritten) {
    LevelVerdict one;
    one.chapter = 2;
    one.level = 7;
    one.winnable = true;
    one.shotsToWin = 2;
    one.bestSingleScore = 16123;
    one.threeStarShare = 0.0125;
    one.shotsTried = 999;
    one.solution = {{77, -12.5}, {0, 33.25}};
    LevelVerdict lost;
    lost.level = 3;

    std::stringstream file;
    levelcheck::WriteSolutions(file, {one, lost});
    file << "garbage line\n1 2 77\n";
    int bad = 0;
    const std::vector<Solution> solutions = levelcheck::ReadSolutions(file, &bad);
    ASSERT_EQ(solutions.size(), 1u);  // a level without a win has no line
    EXPECT_EQ(bad, 1);                 // "1 2 77" lacks its angle; "garbage" is no line at all
    EXPECT_EQ(solutions[0].chapter, 2);
    EXPECT_EQ(solutions[0].level, 7);
    ASSERT_EQ(solutions[0].shots.size(), 2u);
    EXPECT_EQ(solutions[0].shots[1].waitTicks, 0);
    EXPECT_DOUBLE_EQ(solutions[0].shots[1].angle, 33.25);

    const std::optional<LevelVerdict> back = levelcheck::ParseVerdictLine(levelcheck::VerdictLine(one));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->shotsToWin, 2);
    EXPECT_EQ(back->bestSingleScore, 16123);
    EXPECT_NEAR(back->threeStarShare, 0.0125, 1e-6);
    EXPECT_EQ(back->solution.size(), 2u);
    EXPECT_FALSE(levelcheck::ParseVerdictLine("progress 50"));
}

TEST(LevelReport, MedianSharesPerChapter) {
    std::vector<LevelVerdict> verdicts(5);
    const double shares[] = {0.3, 0.1, 0.2, 0.05, 0.07};
    const int chapters[] = {0, 0, 0, 1, 1};
    for (int i = 0; i < 5; ++i) {
        verdicts[i].chapter = chapters[i];
        verdicts[i].threeStarShare = shares[i];
    }
    const std::vector<double> medians = levelcheck::MedianSharePerChapter(verdicts, 3);
    EXPECT_DOUBLE_EQ(medians[0], 0.2);
    EXPECT_DOUBLE_EQ(medians[1], 0.06);
    EXPECT_DOUBLE_EQ(medians[2], 0);
}

}  // namespace
