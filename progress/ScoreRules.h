#pragma once

#include "art/Cannons.h"

namespace progress {

// What a hit is worth: the first, second and every later target one shot takes (or the rock it
// set flying), and a friendly ship struck.
inline constexpr int kFirstHitPoints = 5000;
inline constexpr int kSecondHitPoints = 11000;
inline constexpr int kLaterHitPoints = 17000;
inline constexpr int kProtectedHitPoints = -3000;

// How a level's score turns into stars and coins.
inline constexpr int kOneStarScore = 5000;
inline constexpr int kTwoStarScore = 16000;
inline constexpr int kThreeStarScore = 30000;

constexpr int StarsForScore(int score) {
    return score >= kThreeStarScore ? 3 : score >= kTwoStarScore ? 2 : score >= kOneStarScore ? 1 : 0;
}

inline constexpr int kCoinsPerStar = 150;
inline constexpr int kCoinBonusSpread = 15;  // the random part is 0..14

// Coins a won level pays: 150 per star plus a random 0..14 (from `random`, non-negative), raised by
// the cannon in use, truncated. Done in integers so that the truncation never drops a coin to
// rounding (165.0 must not become 164).
constexpr int LevelCoins(int starLevel, long random, int cannonTag) {
    const int coins = starLevel * kCoinsPerStar + static_cast<int>(random % kCoinBonusSpread);
    if (!art::IsCannonTag(cannonTag)) return coins;
    return coins * (100 + art::kCannons[cannonTag].coinBonusPercent) / 100;
}

}  // namespace progress
