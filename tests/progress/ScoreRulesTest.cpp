#include <gtest/gtest.h>

#include "progress/ScoreRules.h"

namespace {

TEST(ScoreRules, ThresholdsEarnTheHigherStarCount) {
    const std::pair<int, int> cases[] = {{-3000, 0}, {0, 0},     {4999, 0},  {5000, 1}, {15999, 1},
                                         {16000, 2}, {29999, 2}, {30000, 3}, {99999, 3}};
    for (auto [score, stars] : cases) EXPECT_EQ(progress::StarsForScore(score), stars) << score;
}

TEST(ScoreRules, CoinsByStarsRandomPartAndCannon) {
    struct Case {
        int stars;
        long random;
        int cannon;
        int coins;
    };
    const Case cases[] = {
        {0, 0, 0, 0},       {0, 14, 0, 14},      {0, 15, 0, 0},       // the random part is 0..14
        {1, 0, 0, 150},     {3, 29, 0, 464},     {2, 7, 1, 337},      // 307 × 1.1 = 337.7
        {1, 0, 1, 165},                                               // exactly 165, not 164
        {3, 0, 2, 585},     {2, 3, 2, 393},                           // 303 × 1.3 = 393.9
        {1, 1, 3, 226},     {3, 14, 3, 696},                          // 464 × 1.5
        {2, 0, 4, 300},     {2, 0, -1, 300},                          // unknown cannons keep c
    };
    for (const Case& c : cases)
        EXPECT_EQ(progress::LevelCoins(c.stars, c.random, c.cannon), c.coins)
            << c.stars << " stars, r " << c.random << ", cannon " << c.cannon;
}

}  // namespace
