#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>

#include "art/DigitAtlases.h"
#include "art/HudRegions.h"
#include "core/PlayLayout.h"
#include "tools/levelcheck/HeadlessPlay.h"
#include "editor/rules/LevelFairness.h"
#include "tools/levelcheck/LevelLessons.h"
#include "editor/rules/LevelReadability.h"
#include "tools/levelcheck/LevelReport.h"
#include "tools/levelcheck/LevelRules.h"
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
    EXPECT_EQ(verdict.solution[0].waitTicks, HeadlessPlay::kSteadyAimTick);
    // Only aims within a few degrees of straight ahead pass through all three. Nothing moves, so
    // each aim is fired once, once the cannon stands still, and any fire time will do.
    EXPECT_FALSE(verdict.moving);
    EXPECT_GE(verdict.threeStarWindow, 1.0);
    EXPECT_LT(verdict.threeStarWindow, 8.0);
    EXPECT_GE(verdict.winWindow, verdict.threeStarWindow);
    EXPECT_EQ(verdict.shotsTried, 91);
}

TEST(LevelChecker, BuildsAWinShotByShotWhenNoSingleShotWins) {
    HeadlessPlay play;
    const LevelData level = NoStraightLine();
    const LevelVerdict verdict = levelcheck::SearchLevel(play, level, Builds(level), Coarse(), nullptr);
    EXPECT_TRUE(verdict.winnable);
    EXPECT_FALSE(verdict.threeStars);
    EXPECT_EQ(verdict.threeStarWindow, 0);
    EXPECT_EQ(verdict.winWindow, 0);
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

// Straight shots again, but the far target sits a little low: only about 1.35° of aims take all
// three, too tight for the first chapter, loose enough for the third.
LevelData TooTightForChapterOne() {
    LevelData level;
    level.objects = {levels::Target({400, 270}), levels::Target({650, 290}), levels::Target({900, 240}), levels::Protected({600, 480})};
    return level;
}

SearchOptions Fine() {
    SearchOptions options;
    options.angleFrom = -6;
    options.angleTo = 6;
    options.angleStep = 0.05;
    return options;
}

TEST(LevelChecker, FailsALevelBelowItsFloorAndNamesIt) {
    HeadlessPlay play;
    const LevelData tight = TooTightForChapterOne(), loose = ThreeInARow();
    LevelVerdict tightVerdict = levelcheck::SearchLevel(play, tight, Builds(tight), Fine(), nullptr);
    LevelVerdict looseVerdict = levelcheck::SearchLevel(play, loose, Builds(loose), Fine(), nullptr);
    EXPECT_TRUE(tightVerdict.threeStars);
    EXPECT_GT(tightVerdict.threeStarWindow, 0.8);
    EXPECT_LT(tightVerdict.threeStarWindow, 2.0);
    EXPECT_GT(looseVerdict.threeStarWindow, 2.0);

    // As the check of the catalogue sees them: the tight one as 1-7, the loose one as 1-8.
    tightVerdict.level = 6;
    looseVerdict.level = 7;
    const std::vector<std::string> failures = levelcheck::CheckFailures({tightVerdict, looseVerdict}, {});
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].rfind("1-7: three-star window", 0), 0u) << failures[0];
    EXPECT_NE(failures[0].find("below its floor of 2.00°"), std::string::npos) << failures[0];
    // In the third chapter the same window is enough.
    tightVerdict.chapter = 2;
    EXPECT_TRUE(levelcheck::CheckFailures({tightVerdict}, {}).empty());
}

TEST(LevelChecker, FailsALevelWithoutAThreeStarShotOrWithAFairnessFault) {
    LevelVerdict twoShots;
    twoShots.winnable = true;
    twoShots.shotsToWin = 2;
    LevelVerdict lost;
    lost.level = 1;
    LevelVerdict given;  // 1-1 is one of the design's own levels: no floor, but three stars still
    given.winnable = given.threeStars = true;
    given.shotsToWin = 1;
    given.threeStarWindow = 0.3;
    const std::vector<std::string> failures = levelcheck::CheckFailures({twoShots, lost, given}, {"1-5: target #3 leaves the field"});
    ASSERT_EQ(failures.size(), 3u);
    EXPECT_EQ(failures[0], "1-1: has no single shot that takes three stars");
    EXPECT_EQ(failures[1], "1-2: cannot be won");
    EXPECT_EQ(failures[2], "1-5: target #3 leaves the field (unfair)");
    EXPECT_EQ(levelcheck::FloorOf(0, 0), 0);
    EXPECT_EQ(levelcheck::FloorOf(0, 2), 2.0);
    EXPECT_EQ(levelcheck::FloorOf(2, 5), 0);
    EXPECT_EQ(levelcheck::FloorOf(3, 19), 0.5);
}

// A ship circling fast crosses the line of the three targets just after the shot passes: a shot
// fired a few steps later meets it. Those aims must not count.
TEST(LevelChecker, WhereSomethingMovesAnAimCountsOnlyWithItsTimingSlack) {
    HeadlessPlay play;
    LevelData level = ThreeInARow();
    level.objects.push_back(levels::Protected({0, 0}).AroundPoint({300, 300}, 60, 0.02f, 6.0f, true, true));
    SearchOptions exact = Fine(), slack = Fine();
    exact.phases = slack.phases = 1;
    exact.slackTicks = 0;
    const LevelVerdict onTheStep = levelcheck::SearchLevel(play, level, Builds(level), exact, nullptr);
    const LevelVerdict forgiving = levelcheck::SearchLevel(play, level, Builds(level), slack, nullptr);
    EXPECT_TRUE(forgiving.moving);
    EXPECT_GT(onTheStep.threeStarWindow, 2.0);
    EXPECT_LT(forgiving.threeStarWindow, 0.5);
    // The recorded shot does take three stars on every step of its slack.
    ASSERT_TRUE(forgiving.threeStars);
    const PlannedShot shot = forgiving.solution.front();
    EXPECT_GE(forgiving.slackEarlier, slack.slackTicks);
    EXPECT_GE(forgiving.slackLater, slack.slackTicks);
    for (int d = -slack.slackTicks; d <= slack.slackTicks; ++d) {
        SCOPED_TRACE(d);
        EXPECT_TRUE(levelcheck::ReplayShots(play, Builds(level), {{shot.waitTicks + d, shot.angle}}));
        EXPECT_EQ(play.Stars(), 3);
    }
}

// The shots at every coarse aim, counted by hand: a window spans one step fewer than the aims in
// its run, and the recorded shot is the middle of the window's edges, which lie between the aims
// (the tight level's window is lopsided about its aims).
TEST(LevelChecker, AWindowSpansItsAimsLessOneAndTheRecordedShotIsItsMiddle) {
    HeadlessPlay play;
    const SearchOptions coarse = Coarse();
    for (const LevelData& level : {ThreeInARow(), TooTightForChapterOne()}) {
        int run = 0, longest = 0;
        for (double aim = coarse.angleFrom; aim <= coarse.angleTo + 1e-9; aim += coarse.angleStep) {
            run = levelcheck::TakesThreeStarsWithSlack(play, Builds(level), {HeadlessPlay::kSteadyAimTick, aim}, 0) ? run + 1 : 0;
            longest = std::max(longest, run);
        }
        ASSERT_GE(longest, 1);
        const LevelVerdict verdict = levelcheck::SearchLevel(play, level, Builds(level), coarse, nullptr);
        EXPECT_DOUBLE_EQ(verdict.threeStarWindow, (longest - 1) * coarse.angleStep);

        const PlannedShot shot = verdict.solution.front();
        const auto edges = levelcheck::WindowAround(play, Builds(level), shot, 0, coarse);
        ASSERT_TRUE(edges);
        EXPECT_NEAR(shot.angle, edges->Middle(), levelcheck::kMiddleTolerance);
        EXPECT_GE(edges->high - edges->low, verdict.threeStarWindow);
        EXPECT_LT(edges->high - edges->low, verdict.threeStarWindow + 2 * coarse.angleStep);
    }
}

// A shot recorded off the middle of its window is measured so, and fails the check.
TEST(LevelChecker, FailsARecordedShotOffTheMiddleOfItsWindow) {
    HeadlessPlay play;
    const LevelData level = ThreeInARow();
    const SearchOptions coarse = Coarse();
    const LevelVerdict verdict = levelcheck::SearchLevel(play, level, Builds(level), coarse, nullptr);
    const PlannedShot shot = verdict.solution.front();
    const auto off = levelcheck::WindowAround(play, Builds(level), {shot.waitTicks, shot.angle + 1}, 0, coarse);
    ASSERT_TRUE(off);
    LevelVerdict recorded = verdict;
    recorded.recordMeasured = recorded.recordTakesThreeStars = true;
    recorded.recordOffset = shot.angle + 1 - off->Middle();
    EXPECT_NEAR(recorded.recordOffset, 1, 2 * levelcheck::kMiddleTolerance);
    const std::vector<std::string> faults = levelcheck::VerdictFaults(recorded, 0);
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_NE(faults[0].find("off the middle of its window"), std::string::npos) << faults[0];
    recorded.recordTakesThreeStars = false;
    EXPECT_EQ(levelcheck::VerdictFaults(recorded, 0), std::vector<std::string>{"the recorded shot no longer takes three stars"});
    EXPECT_FALSE(levelcheck::WindowAround(play, Builds(level), {shot.waitTicks, shot.angle + 30}, 0, coarse));
}

// Something circles far from the shot's way, so the shot works at any time: the slack is measured
// below the step the cannon comes to rest, where the shot leaves as the sliding cannon sends it.
TEST(LevelChecker, TheTimingSlackIsMeasuredBeforeTheCannonRestsToo) {
    EXPECT_EQ(HeadlessPlay::CannonAt(0), layout::kCannonStartPos);
    EXPECT_EQ(HeadlessPlay::CannonAt(HeadlessPlay::kSteadyAimTick), layout::kCannonPos);
    EXPECT_GT(HeadlessPlay::CannonAt(HeadlessPlay::kSteadyAimTick / 2).distance(layout::kCannonPos), 1);

    HeadlessPlay play;
    LevelData level = ThreeInARow();
    level.objects.push_back(levels::Protected({0, 0}).AroundPoint({800, 100}, 40, 0.002f, 0, true, true));
    SearchOptions options = Fine();
    options.phases = 1;
    const LevelVerdict verdict = levelcheck::SearchLevel(play, level, Builds(level), options, nullptr);
    ASSERT_TRUE(verdict.threeStars);
    ASSERT_TRUE(verdict.moving);
    EXPECT_GT(verdict.slackEarlier, verdict.solution.front().waitTicks - HeadlessPlay::kSteadyAimTick);
    EXPECT_EQ(verdict.slackLater, levelcheck::kSlackMeasuredUpTo);

    // Fired while the cannon still slides, a shot leaves towards the finger as seen from where the
    // cannon is then, and flies a little off the aim.
    auto heading = [&play, &level](int tick) {
        std::vector<engine::Vec2> path;
        play.BuildLevel(level);
        play.Fire({tick, 20}, &path);
        const engine::Vec2 d = path.at(30) - path.front();
        return std::atan2(d.y, d.x) * 180 / 3.14159265358979;
    };
    EXPECT_NEAR(heading(HeadlessPlay::kSteadyAimTick), 20, 0.02);
    EXPECT_GT(std::fabs(heading(HeadlessPlay::kEarliestFireTick) - 20), 0.05);

    LevelVerdict late = verdict;
    late.slackLater = levelcheck::kTimingSlackFloor - 1;
    const std::vector<std::string> faults = levelcheck::VerdictFaults(late, 0);
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_EQ(faults[0], "the recorded shot loses three stars fired " + std::to_string(levelcheck::kTimingSlackFloor) +
                             " steps later");
}

// A repelling planet far from the straight line through the targets teaches nothing: moved off the
// field, the window's aims still take three stars, and the check says so.
TEST(LevelChecker, FailsALevelThatDoesNotNeedTheObjectItIntroduces) {
    HeadlessPlay play;
    LevelData level = ThreeInARow();
    level.objects.push_back(levels::RepellingPlanet({500, 460}, 4, 60));
    level.objects.push_back(levels::Protected({0, 0}).Around(4, 44, 0.003f, 0, true, true));
    const LevelData without = levelcheck::WithoutLesson(level, levelcheck::Lesson::RepellingPlanet);
    const std::vector<engine::Vec2> at = levelcheck::BodyPositionsAt(without, 100);
    EXPECT_LT(at[4].x, -1000);  // the planet, and the ship circling it, are far off the field
    EXPECT_LT(at[5].x, -1000);
    EXPECT_EQ(at[0], level.objects[0].position);

    const SearchOptions options = Coarse();
    LevelVerdict verdict = levelcheck::SearchLevel(play, level, Builds(level), options, nullptr);
    ASSERT_TRUE(verdict.threeStars);
    const double left = levelcheck::WindowLeft(play, Builds(without), verdict, options);
    EXPECT_DOUBLE_EQ(left, verdict.threeStarWindow);
    verdict.lessonWindows = {{levelcheck::Lesson::RepellingPlanet, left}};
    const std::vector<std::string> faults = levelcheck::VerdictFaults(verdict, 0);
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_EQ(faults[0].rfind("the repelling planet is not needed", 0), 0u) << faults[0];
    // With the targets gone too, nothing of the window is left.
    LevelData bare = without;
    bare.objects[1].position = {700, 100};
    EXPECT_EQ(levelcheck::WindowLeft(play, Builds(bare), verdict, options), -1);
    verdict.lessonWindows = {{levelcheck::Lesson::RepellingPlanet, -1}};
    EXPECT_TRUE(levelcheck::VerdictFaults(verdict, 0).empty());
}

// A shot straight into a teleporter counts its way through; a level that introduces teleporters
// fails when its recorded shot goes round them.
TEST(LevelChecker, CountsTheShotsWayThroughATeleporter) {
    HeadlessPlay play;
    LevelData level;
    level.objects = {levels::Teleporter({400, 270}, {600, 480}), levels::Target({800, 60}), levels::Target({850, 60}),
                     levels::Target({900, 60}), levels::Protected({700, 500})};
    play.BuildLevel(level);
    EXPECT_EQ(play.Fire({HeadlessPlay::kSteadyAimTick, 0}).teleports, 1);
    play.BuildLevel(level);
    EXPECT_EQ(play.Fire({HeadlessPlay::kSteadyAimTick, -20}).teleports, 0);

    LevelVerdict verdict;
    verdict.winnable = verdict.threeStars = true;
    verdict.shotsToWin = 1;
    verdict.lessonWindows = {{levelcheck::Lesson::Teleporter, -1}};
    EXPECT_EQ(levelcheck::VerdictFaults(verdict, 0), std::vector<std::string>{"the recorded shot never goes through the teleporter"});
    verdict.teleports = 1;
    EXPECT_TRUE(levelcheck::VerdictFaults(verdict, 0).empty());
}

// The first fault names `fault` (part of its text); none at all when `fault` is null.
void ExpectFirstFault(const std::vector<FairnessFault>& faults, const char* fault) {
    if (!fault) {
        EXPECT_TRUE(faults.empty()) << faults.front().text;
        return;
    }
    ASSERT_FALSE(faults.empty());
    EXPECT_NE(faults.front().text.find(fault), std::string::npos) << faults.front().text;
}

TEST(LevelReadability, FindsTargetsInHazardsAndBodiesUnderTheHud) {
    const float clear = levelcheck::DrawnRadius(levels::Target({0, 0})) +
                        levelcheck::DrawnRadius(levels::BlackHole({0, 0}, 4, 350)) + levelcheck::kHazardMargin;
    const float ringClear = levelcheck::DrawnRadius(levels::Target({0, 0})) +
                            levelcheck::DrawnRadius(levels::Teleporter({0, 0}, {0, 0})) + levelcheck::kHazardMargin;
    // The level's number reaches half a line of the text font, at its scale, below its position.
    const float belowNumber = layout::kLevelNumberPos.y - art::kTextFont.cellHeight * layout::kLevelNumberScale / 2 -
                              levelcheck::DrawnRadius(levels::Target({0, 0}));
    struct Case {
        const char* what;
        std::vector<LevelObject> objects;
        const char* fault;  // part of the expected text, or null for a level that reads clearly
        std::optional<engine::Vec2> hint = std::nullopt;
    };
    const std::vector<Case> cases{
        {"clear", {levels::BlackHole({500, 270}, 4, 350), levels::Target({500 + clear + 1, 270})}, nullptr},
        {"by the swirl", {levels::BlackHole({500, 270}, 4, 350), levels::Target({500 + clear - 2, 270})},
         "target #2 touches the swirl of black hole #1"},
        {"by a second ring", {levels::Teleporter({300, 400}, {600, 200}), levels::Target({600, 200 + ringClear - 2})},
         "touches the ring of the second end of the teleporter #1"},
        {"a planet is no hazard", {levels::Planet(2, {500, 270}, 4, 90), levels::Target({500, 330})}, nullptr},
        {"under the pause button", {levels::Planet(2, {layout::kPauseButtonPos.x, 90}, 4, 90)},
         "planet #1 sits under the head-up display"},
        {"a ship circling into the stars",
         {levels::Planet(2, {890, 440}, 4, 90), levels::Protected({0, 0}).Around(0, 44, 0.01f, 0, true, true)},
         "protected object #2 sits under the head-up display"},
        {"under the score", {levels::Target({layout::kScoreLabelPos.x + 20, layout::kScoreLabelPos.y - 20})},
         "target #1 sits under the head-up display"},
        {"under the level's number", {levels::Target({layout::kLevelNumberPos.x + 20, belowNumber + 2})},
         "target #1 sits under the head-up display"},
        {"below the level's number", {levels::Target({layout::kLevelNumberPos.x + 20, belowNumber - 1})}, nullptr},
        {"under the hint", {levels::Target({550, 182})}, "the hint covers target #1", engine::Vec2{550, 180}},
        {"beside the hint", {levels::Target({550, 250})}, nullptr, engine::Vec2{550, 180}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LevelData level;
        level.objects = c.objects;
        if (c.hint) level.hint = LevelHint{{art::kHintGravity.rect, *c.hint, 0, true}, std::nullopt};
        ExpectFirstFault(levelcheck::CheckReadability(level), c.fault);
    }
}

TEST(LevelChecker, FireTimesFollowTheSlowestOrbit) {
    LevelData still = ThreeInARow();
    EXPECT_EQ(levelcheck::FireTicks(still, SearchOptions{}), std::vector<int>{HeadlessPlay::kSteadyAimTick});
    LevelData turning = still;
    turning.objects.push_back(levels::Planet(2, {700, 450}, 4, 80).AroundPoint({700, 450}, 10, 0.01f, 0, true, false));
    SearchOptions options;
    options.phases = 4;
    // One turn at 0.01 rad a step takes 629 steps; four fire times spread over it, the first late
    // enough that the shot may also be fired the slack's steps earlier.
    const int e = HeadlessPlay::kSteadyAimTick + options.slackTicks;
    EXPECT_EQ(levelcheck::FireTicks(turning, options), (std::vector<int>{e, e + 157, e + 314, e + 471}));
}

TEST(LevelFairness, FindsEveryKindOfFault) {
    // The level's number reaches half a line of the text font, at its scale, below its position.
    const float belowNumber = layout::kLevelNumberPos.y - art::kTextFont.cellHeight * layout::kLevelNumberScale / 2 -
                              levelcheck::DrawnRadius(levels::Target({0, 0}));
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
        ExpectFirstFault(levelcheck::CheckFairness(level), c.fault);
    }
}

TEST(LevelReport, SolutionsAndVerdictsReadBackAsWritten) {
    LevelVerdict one;
    one.chapter = 2;
    one.level = 7;
    one.winnable = true;
    one.shotsToWin = 2;
    one.bestSingleScore = 16123;
    one.moving = true;
    one.threeStarWindow = 1.25;
    one.winWindow = 2.5;
    one.slackEarlier = 4;
    one.slackLater = 17;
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
    EXPECT_TRUE(back->moving);
    EXPECT_DOUBLE_EQ(back->threeStarWindow, 1.25);
    EXPECT_DOUBLE_EQ(back->winWindow, 2.5);
    EXPECT_EQ(back->slackEarlier, 4);
    EXPECT_EQ(back->slackLater, 17);
    EXPECT_EQ(back->solution.size(), 2u);
    EXPECT_FALSE(levelcheck::ParseVerdictLine("progress 50"));
    EXPECT_FALSE(levelcheck::ParseVerdictLine("verdict 1 2 1"));
}

TEST(LevelReport, WindowsPerChapter) {
    std::vector<LevelVerdict> verdicts(5);
    const double windows[] = {3.0, 1.0, 2.0, 0.5, 0.7};
    const int chapters[] = {0, 0, 0, 1, 1};
    for (int i = 0; i < 5; ++i) {
        verdicts[i].chapter = chapters[i];
        verdicts[i].threeStarWindow = windows[i];
    }
    const WindowSpread first = levelcheck::ChapterWindows(verdicts, 0), second = levelcheck::ChapterWindows(verdicts, 1);
    EXPECT_EQ(first.levels, 3);
    EXPECT_DOUBLE_EQ(first.narrowest, 1.0);
    EXPECT_DOUBLE_EQ(first.median, 2.0);
    EXPECT_DOUBLE_EQ(first.widest, 3.0);
    EXPECT_DOUBLE_EQ(second.median, 0.6);
    EXPECT_EQ(levelcheck::ChapterWindows(verdicts, 2).levels, 0);
}

TEST(LevelWindows, LongestRunAndItsMiddle) {
    EXPECT_EQ(levelcheck::LongestRun({}).middle, -1);
    EXPECT_EQ(levelcheck::LongestRun({false, false}).length, 0);
    const AimRun run = levelcheck::LongestRun({true, false, true, true, true, true, false, true, true});
    EXPECT_EQ(run.length, 4);
    EXPECT_EQ(run.middle, 3);  // of 2..5, the lower middle
    EXPECT_EQ(levelcheck::LongestRun({false, true, true, true}).middle, 2);
}

}  // namespace
