#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "levels/LevelCatalogue.h"
#include "levels/proof/ProofWorld.h"
#include "tools/levelcheck/HeadlessPlay.h"
#include "tools/levelcheck/LevelReport.h"

namespace {

// The world alone must play a shot exactly as the real play scene does. Each level's recorded
// shot, the same aim a little off each way, and the same fired early while the cannon still
// slides in, cover wins, misses, partial runs and protected objects hit.
TEST(ProofWorld, EveryShotDoesInTheWorldAloneWhatItDoesInThePlayScene) {
    std::ifstream file(MORVA_SOLUTIONS_FILE);
    ASSERT_TRUE(file) << "cannot read " << MORVA_SOLUTIONS_FILE;
    HeadlessPlay play;
    ProofWorld world;
    int shots = 0, wins = 0;
    for (const Solution& solution : levelcheck::ReadSolutions(file, nullptr)) {
        if (solution.shots.size() != 1) continue;
        const LevelData& level = *levels::FindLevel(solution.chapter, solution.level);
        const PlannedShot recorded = solution.shots.front();
        for (const PlannedShot shot : {recorded, PlannedShot{recorded.waitTicks, recorded.angle + 1.5},
                                       PlannedShot{recorded.waitTicks, recorded.angle - 4},
                                       PlannedShot{HeadlessPlay::kEarliestFireTick, recorded.angle}}) {
            SCOPED_TRACE(std::to_string(solution.chapter + 1) + "-" + std::to_string(solution.level + 1) + " at " +
                         std::to_string(shot.waitTicks) + ", " + std::to_string(shot.angle) + "°");
            play.BuildCatalogueLevel(solution.chapter, solution.level);
            const ShotResult inScene = play.Fire(shot);
            const ShotOutcome alone = world.Fire(level, {shot.waitTicks, shot.angle});
            EXPECT_EQ(alone.won, play.IsWon());
            EXPECT_EQ(alone.stars, play.Stars());
            EXPECT_EQ(alone.targetsHit, inScene.targetsHit);
            EXPECT_EQ(alone.protectedHit, inScene.protectedHit);
            EXPECT_EQ(alone.ticks, inScene.ticks);
            ++shots;
            wins += alone.won;
        }
    }
    EXPECT_GE(shots, 4 * 80);
    EXPECT_GE(wins, 80);
}

}  // namespace
