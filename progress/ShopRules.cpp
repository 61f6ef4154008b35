#include "progress/ShopRules.h"

#include "progress/save/SaveGame.h"
#include "progress/save/SaveRecords.h"

// The coins are read again after the other checks: a tampered prop count or ownership flag resets
// the whole record, and the purchase must then be judged on the reset coins, not the old ones.

ShopNotice ShopBuyProp(SaveGame& save) {
    if (save.GetCoins() < kShopPropPrice) return kShopNotEnoughCoins;
    if (save.GetProps() >= kShopPropLimit) return kShopOverLimit;
    const int coins = save.GetCoins();
    if (coins < kShopPropPrice) return kShopNotEnoughCoins;
    save.SetCoins(SaveCoinsAfter(coins, -kShopPropPrice));
    save.AddProp();
    return kShopBought;
}

ShopNotice ShopBuyCannon(SaveGame& save) {
    if (save.GetCoins() < kShopCannonPrice || save.OwnsCannon(kShopBuyableCannon)) {
        return kShopNotEnoughCoins;
    }
    const int coins = save.GetCoins();
    if (coins < kShopCannonPrice) return kShopNotEnoughCoins;
    save.SetCoins(SaveCoinsAfter(coins, -kShopCannonPrice));
    save.SetCannonOwned(kShopBuyableCannon, true);
    save.SelectCannon(kShopBuyableCannon);
    return kShopBought;
}

void ShopSelectCannon(SaveGame& save, int cannon) {
    if (save.OwnsCannon(cannon)) save.SelectCannon(cannon);
}

void ShopDeselectCannon(SaveGame& save) { save.SelectCannon(kShopStandardCannon); }

ShopRowButtons ShopRowState(SaveGame& save, int cannon) {
    if (!save.OwnsCannon(cannon)) return {true, false, false};
    const bool inUse = save.GetCannon() == cannon;
    return {false, !inUse, inUse};
}
