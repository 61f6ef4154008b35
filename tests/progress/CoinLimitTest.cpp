#include "progress/save/CMySaveV2.h"
#include "progress/save/SaveLevelWin.h"
#include "progress/shop/ShopRules.h"
#include "tests/progress/SaveTestFiles.h"

#include <cstdint>
#include <limits>

// Coins stop at the largest count the save holds; no win or purchase wraps them round.

namespace {

constexpr std::int32_t kMostCoins = std::numeric_limits<std::int32_t>::max();

class CoinLimitTest : public SaveDirTest {};

TEST_F(CoinLimitTest, AWinNearTheLimitStopsAtIt) {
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
            CMySaveV2 v2;
            v2.SAVE_Read_V2();
            v2.GetSaveV1()->SAVE_SetMoney(win.held);
            const SaveLevelWinResult result = SAVE_RecordLevelWin(*v2.GetSaveV1(), 0, 1, 9000, 1, win.earned);
            EXPECT_EQ(result.coins, win.after);
            v2.SAVE_Save_V2(false);
        }
        CMySaveV2 again;
        ASSERT_TRUE(again.SAVE_Read_V2());
        EXPECT_EQ(again.GetSaveV1()->SAVE_GetMoney(), win.after) << "as stored";
    }
}

TEST_F(CoinLimitTest, ArithmeticNeverTakesCoinsBelowZero) {
    EXPECT_EQ(SaveCoinsAfter(100, -20000), 0);
    EXPECT_EQ(SaveCoinsAfter(20000, -20000), 0);
    EXPECT_EQ(SaveCoinsAfter(std::numeric_limits<std::int32_t>::min(), -1), std::numeric_limits<std::int32_t>::min())
        << "a balance already below zero is not lowered further, and does not wrap round to the top";
    EXPECT_EQ(SaveCoinsAfter(-50, 100), 50);
}

TEST_F(CoinLimitTest, ShopAtTheLimit) {
    CMySaveV2 v2;
    CMySave& save = *v2.GetSaveV1();
    save.SAVE_SetMoney(kMostCoins);
    EXPECT_EQ(std::string(ShopBuyProp(save).text), kShopBought.text);
    EXPECT_EQ(std::string(ShopBuyCannon(save).text), kShopBought.text);
    EXPECT_EQ(save.SAVE_GetMoney(), kMostCoins - kShopPropPrice - kShopCannonPrice);

    save.SAVE_SetManipulation(kMostCoins);
    save.SAVE_PlusManipulation();
    EXPECT_EQ(save.SAVE_GetManipulation(), kMostCoins) << "a stored prop count at the top stays there";
    EXPECT_FALSE(v2.SAVE_IsIllegal_V2());
}

}  // namespace
