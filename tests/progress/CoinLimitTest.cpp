/*
 * Pushes the save's coin arithmetic to both ends of its 32-bit range, by level wins, by
 * SaveCoinsAfter directly and by shop purchases. Wins are checked twice, in the returned result
 * and in what a second SaveGame reads back from the file.
 */
#include "progress/save/SaveGame.h"
#include "progress/save/LevelWin.h"
#include "progress/ShopRules.h"
#include "tests/progress/SaveTestFiles.h"

#include <cstdint>
#include <limits>

// Coins stop at the largest count the save holds; no win or purchase wraps them round.

namespace {

constexpr std::int32_t kMostCoins = std::numeric_limits<std::int32_t>::max();

class CoinLimitTest : public SaveDirTest {};

TEST_F(CoinLimitTest, AWinNearTheLimitStopsAtIt) {
    // The first row would reach 2147484000, 353 past the largest count, so it is cut to
    // 2147483647. The fourth lands one short of the limit and must come out as the plain sum.
    const struct {
        std::int32_t held, earned, after;
    } wins[] = {
        {2147483600, 400, kMostCoins},
        {kMostCoins, 1, kMostCoins},
        {kMostCoins - 400, 400, kMostCoins},
        {kMostCoins - 401, 400, kMostCoins - 1},
        {0, 460, 460},
    };
    for (const auto& win : wins) {
        SCOPED_TRACE(win.held);
        {
            SaveGame v2;
            // Write stores nothing before a first Read. Later rows load the previous row's file
            // here, and SetCoins then replaces its balance.
            v2.Read();
            v2.SetCoins(win.held);
            const LevelWinResult result = progress::RecordLevelWin(v2, 0, 1, 9000, 1, win.earned);
            EXPECT_EQ(result.coins, win.after);
            v2.Write(false);
        }
        SaveGame again;
        ASSERT_TRUE(again.Read());
        EXPECT_EQ(again.GetCoins(), win.after) << "as stored";
    }
}

TEST_F(CoinLimitTest, ArithmeticNeverTakesCoinsBelowZero) {
    EXPECT_EQ(SaveCoinsAfter(100, -20000), 0);
    EXPECT_EQ(SaveCoinsAfter(20000, -20000), 0);
    EXPECT_EQ(SaveCoinsAfter(std::numeric_limits<std::int32_t>::min(), -1), std::numeric_limits<std::int32_t>::min())
        << "a balance already below zero is not lowered further, and does not wrap round to the top";
    // A negative balance still gains by plain addition.
    EXPECT_EQ(SaveCoinsAfter(-50, 100), 50);
}

TEST_F(CoinLimitTest, ShopAtTheLimit) {
    SaveGame v2;
    SaveGame& save = v2;
    save.SetCoins(kMostCoins);
    EXPECT_EQ(std::string(ShopBuyProp(save).text), kShopBought.text);
    EXPECT_EQ(std::string(ShopBuyCannon(save).text), kShopBought.text);
    EXPECT_EQ(save.GetCoins(), kMostCoins - kShopPropPrice - kShopCannonPrice);

    save.SetProps(kMostCoins);
    save.AddProp();
    EXPECT_EQ(save.GetProps(), kMostCoins) << "a stored prop count at the top stays there";
    EXPECT_FALSE(v2.IsTampered());
}

}  // namespace
