#pragma once

#include <iterator>

// How a level's score turns into stars and coins.
inline constexpr int EX_OneStarScore = 5000;
inline constexpr int EX_TwoStarScore = 16000;
inline constexpr int EX_ThreeStarScore = 30000;

constexpr int EX_StarsForScore(int score) {
    return score >= EX_ThreeStarScore ? 3 : score >= EX_TwoStarScore ? 2 : score >= EX_OneStarScore ? 1 : 0;
}

inline constexpr int EX_CoinsPerStar = 150;
inline constexpr int EX_CoinBonusSpread = 15;  // the random part is 0..14

// What each cannon adds to a level's coins, in per cent (cannon 0 is the one a player starts with).
inline constexpr int EX_CannonBonusPercent[] = {0, 10, 30, 50};

// Coins a won level pays: 150 per star plus a random 0..14 (from `random`, non-negative), raised by
// the cannon in use, truncated. Done in integers so that the truncation never drops a coin to
// rounding (165.0 must not become 164).
constexpr int EX_SummaryCoins(int starLevel, long random, int cannonTag) {
    const int coins = starLevel * EX_CoinsPerStar + static_cast<int>(random % EX_CoinBonusSpread);
    if (cannonTag < 0 || cannonTag >= int(std::size(EX_CannonBonusPercent))) return coins;
    return coins * (100 + EX_CannonBonusPercent[cannonTag]) / 100;
}
