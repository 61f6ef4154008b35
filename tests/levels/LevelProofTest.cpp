/*
 * Fires simulated shots at small hand-made levels and checks the verdicts that LevelProof draws
 * from them. ProofWorld scores a single shot, LevelProof searches over many in slices of time
 * through RunFor, and ProofWorker runs such a proof on a thread that can be cancelled. A verdict
 * exists only once a proof has run to its end, so the tests finish or cancel the proof before they
 * ask for it.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "levels/LevelCatalogue.h"
#include "levels/proof/FiringRules.h"
#include "levels/proof/LevelProof.h"
#include "levels/proof/ProofWorker.h"

namespace {

// Three targets in a row straight ahead of the cannon, a protected object far off: one shot along
// the row takes all three.
LevelData TargetsInARow() {
    LevelData level;
    // The targets share y = 270, the height at which a shot at angle 0 flies.
    level.objects = {levels::Target({400, 270}), levels::Target({550, 270}), levels::Target({700, 270}),
                     levels::Protected({850, 500})};
    return level;
}

// A coarse proof, so that a test of its workings stays short.
ProofOptions Coarse() {
    ProofOptions options;
    // The range of 40 at steps of 0.5 gives 80 steps between angles; the first pass, at steps of
    // 1, has half as many. Options not set here keep their defaults.
    options.angleFrom = -20;
    options.angleTo = 20;
    options.angleStep = 0.5;
    options.sweepStep = 2;
    options.firstSweepStep = 4;
    options.firstStep = 1;
    return options;
}

TEST(ProofWorld, ScoresAShotAsTheGameDoes) {
    // One world fires all three shots, so Fire must leave nothing behind that changes the next
    // result.
    ProofWorld world;
    const LevelData level = TargetsInARow();
    const ShotOutcome along = world.Fire(level, {levels::kSteadyAimTick, 0});
    EXPECT_TRUE(along.ThreeStars());
    EXPECT_EQ(along.targetsHit, 3);
    // Each further target of the same shot earns 6000 more than the one before it, 33000 in all.
    EXPECT_EQ(along.points, 5000 + 11000 + 17000);
    const ShotOutcome up = world.Fire(level, {levels::kSteadyAimTick, 60});
    EXPECT_FALSE(up.won);
    EXPECT_EQ(up.targetsHit, 0);
    // The protected object costs its points; with none left the level is lost.
    LevelData guarded = level;
    // Replaces the distant protected object with one at x = 300, in front of the first target at
    // 400.
    guarded.objects.back() = levels::Protected({300, 270});
    const ShotOutcome through = world.Fire(guarded, {levels::kSteadyAimTick, 0});
    EXPECT_FALSE(through.won);
    EXPECT_EQ(through.protectedHit, 1);
    // Exactly the cost of the protected object: no target points were added to it.
    EXPECT_EQ(through.points, -3000);
}

TEST(LevelProof, FindsTheWindowAndGivesTheSameVerdictInSlicesAsInOneGo) {
    LevelProof whole(TargetsInARow(), Coarse());
    // The hour is a ceiling, not a wait: RunFor returns true as soon as the proof is finished.
    ASSERT_TRUE(whole.RunFor(std::chrono::hours(1)));
    const auto verdict = whole.Verdict();
    ASSERT_TRUE(verdict);
    EXPECT_TRUE(verdict->winnable);
    EXPECT_TRUE(verdict->threeStars);
    EXPECT_FALSE(verdict->moving);
    ASSERT_TRUE(verdict->shot);
    EXPECT_NEAR(verdict->shot->angle, 0, 1);
    EXPECT_GT(verdict->threeStarWindow, 0.9);
    EXPECT_LT(verdict->threeStarWindow, 10);
    ASSERT_TRUE(whole.FirstVerdict());
    EXPECT_TRUE(whole.FirstVerdict()->threeStars);
    // The first pass works at steps of 1, so each edge of its window may be a step off, 2 in
    // total.
    EXPECT_NEAR(whole.FirstVerdict()->threeStarWindow, verdict->threeStarWindow, Coarse().firstStep * 2);

    LevelProof sliced(TargetsInARow(), Coarse());
    int slices = 0;
    double progress = 0;
    // The time is up almost at once, so the loop ends only because each call still fires a shot
    // before it returns.
    while (!sliced.RunFor(std::chrono::nanoseconds(1))) {
        ++slices;
        EXPECT_LE(sliced.Progress(), 1.0);
        // Keeps the last value seen before the end, to show below that progress climbs on the way
        // and does not jump to 1 at the finish.
        progress = sliced.Progress();
    }
    EXPECT_GT(slices, 10) << "a slice of no time fires one shot";
    EXPECT_GT(progress, 0.5);
    EXPECT_EQ(sliced.Progress(), 1.0);
    ASSERT_TRUE(sliced.Verdict());
    // Compared exactly: slicing may change when a shot is fired, but not the shots or the
    // arithmetic.
    EXPECT_EQ(sliced.Verdict()->shot, verdict->shot);
    EXPECT_EQ(sliced.Verdict()->threeStarWindow, verdict->threeStarWindow);
    EXPECT_EQ(sliced.Verdict()->shotsFired, verdict->shotsFired) << "no shot is fired twice";
}

TEST(LevelProof, ALevelNoShotWinsIsNotWinnable) {
    LevelData behind = TargetsInARow();
    // The other two targets stay in the row and can still be hit, which must not count as a win.
    behind.objects[2] = levels::Target({20, 20});  // behind the cannon
    LevelProof proof(behind, Coarse());
    ASSERT_TRUE(proof.RunFor(std::chrono::hours(1)));
    EXPECT_FALSE(proof.Verdict()->winnable);
    EXPECT_FALSE(proof.Verdict()->threeStars);
    // A level that cannot be won still gets a verdict, but the verdict gives no record.
    EXPECT_FALSE(proof.Verdict()->Record());
}

TEST(ProofWorker, CancellingStopsTheProofBeforeItsEnd) {
    // A level with orbits, proven at the checker's own fineness: far more work than the test waits.
    ProofWorker worker(*levels::FindLevel(3, 16));
    while (worker.Proof().Progress() == 0 && !worker.Proof().IsFinished()) std::this_thread::yield();
    // The loop above has waited for progress, so the cancel reaches a proof already under way and
    // not one that has yet to start.
    worker.Cancel();
    worker.Wait();
    EXPECT_TRUE(worker.Proof().IsCancelled());
    EXPECT_TRUE(worker.Proof().IsFinished());
    // A cancelled proof counts as finished but has no verdict, so callers cannot take IsFinished
    // alone as a sign that there is one.
    EXPECT_FALSE(worker.Proof().Verdict()) << "the thread ran to the end instead of stopping";
}

}  // namespace
