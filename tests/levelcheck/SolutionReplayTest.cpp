#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>

#include "levels/LevelCatalogue.h"
#include "tools/levelcheck/HeadlessPlay.h"
#include "tools/levelcheck/LevelReport.h"

namespace {

// Every level's recorded shot, fired again through the real play scene, must still win it with
// three stars: a change in the physics or in a level that breaks a solution shows up here.
TEST(LevelSolutions, EveryRecordedShotStillWinsItsLevelWithThreeStars) {
    std::ifstream file(MORVA_SOLUTIONS_FILE);
    ASSERT_TRUE(file) << "cannot read " << MORVA_SOLUTIONS_FILE;
    int bad = 0;
    const std::vector<Solution> solutions = levelcheck::ReadSolutions(file, &bad);
    EXPECT_EQ(bad, 0);

    std::set<std::pair<int, int>> covered;
    HeadlessPlay play;
    for (const Solution& solution : solutions) {
        SCOPED_TRACE(std::to_string(solution.chapter + 1) + "-" + std::to_string(solution.level + 1));
        ASSERT_NE(levels::FindLevel(solution.chapter, solution.level), nullptr);
        covered.insert({solution.chapter, solution.level});
        play.BuildCatalogueLevel(solution.chapter, solution.level);
        for (const PlannedShot& shot : solution.shots)
            if (!play.IsDecided()) play.Fire(shot);
        EXPECT_TRUE(play.IsWon());
        EXPECT_EQ(play.Stars(), 3);
        EXPECT_EQ(play.TargetsLeft(), 0);
    }
    EXPECT_EQ(covered.size(), static_cast<std::size_t>(core::kChapterCount * core::kLevelsPerChapter));
}

}  // namespace
