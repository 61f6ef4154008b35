#pragma once

#include <iterator>

// The cannons a player can fire with: the one table their picture, price and coin bonus come from.
// The save keeps one ownership flag per row and the selected row's index (its tag); the shop
// shows every row but the first, which the game starts with.
namespace art {

struct Cannon {
    const char* file;      // rest, cocked and firing frames (kSheetCannon)
    int coinBonusPercent;  // what it adds to a level's coins
    int price;             // coins in the shop; 0: never sold
    bool ownedFromStart;
};

inline constexpr Cannon kCannons[] = {
    {"Cannon0.png", 0, 0, true},
    {"Cannon1.png", 10, 50000, false},
    {"Cannon2.png", 30, 0, true},
    {"Cannon3.png", 50, 0, true},
};
inline constexpr int kCannonCount = int(std::size(kCannons));

constexpr bool IsCannonTag(int tag) { return tag >= 0 && tag < kCannonCount; }

}  // namespace art
