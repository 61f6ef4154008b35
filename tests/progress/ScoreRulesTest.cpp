/*
 * Checks the star thresholds, the coin formula and the figures in the README against the game's
 * own functions and constants. The first two tests run tables of worked results. The last builds
 * its sentences from the constants, so changing a constant without the README fails.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>

#include "progress/ScoreRules.h"

namespace {

TEST(ScoreRules, ThresholdsEarnTheHigherStarCount) {
    // Each threshold appears with the score just below it, such as 4999 and 5000, so a strict
    // comparison in place of an inclusive one would fail.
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
    // Coins are 150 per star plus the random number modulo 15, times the cannon's factor, with the
    // fraction dropped. Random 29 leaves 14, so three stars give 450 + 14 = 464. One star, random
    // 1 and cannon 3 give 151 × 1.5 = 226.5, paid as 226.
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


// The README tells players the scoring figures; it must tell the ones the game plays by.
TEST(ScoreRules, TheReadmeGivesTheFiguresTheGamePlaysBy) {
    std::ifstream file(MORVA_README);
    ASSERT_TRUE(file) << MORVA_README;
    std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // Lines wrap anywhere; compare the words.
    std::replace(text.begin(), text.end(), '\n', ' ');
    // EXPECT lets the test go on after a missing phrase, so one run names them all.
    const auto says = [&](const std::string& phrase) {
        EXPECT_NE(text.find(phrase), std::string::npos) << "the README does not say: " << phrase;
    };
    using std::to_string;
    says("the first target scores " + to_string(progress::kFirstHitPoints) + ", the second " +
         to_string(progress::kSecondHitPoints) + " and every later one " + to_string(progress::kLaterHitPoints));
    // The README words this as a cost, so the sign of the points is turned.
    says("Each friendly ship you hit costs " + to_string(-progress::kProtectedHitPoints) + ".");
    says(to_string(progress::kOneStarScore) + " points earn one star, " + to_string(progress::kTwoStarScore) +
         " two, " + to_string(progress::kThreeStarScore) + " three");
}

}  // namespace
