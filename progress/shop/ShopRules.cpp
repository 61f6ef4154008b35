#include "progress/shop/ShopRules.h"

#include "progress/save/CMySave.h"
#include "progress/save/SaveRecords.h"

// The coins are read again after the other checks: a tampered prop count or ownership flag resets
// the whole record, and the purchase must then be judged on the reset coins, not the old ones.

ShopNotice ShopBuyProp(CMySave& save) {
    if (save.SAVE_GetMoney() < kShopPropPrice) return kShopNotEnoughCoins;
    if (save.SAVE_GetManipulation() >= kShopPropLimit) return kShopOverLimit;
    const int coins = save.SAVE_GetMoney();
    if (coins < kShopPropPrice) return kShopNotEnoughCoins;
    save.SAVE_SetMoney(SaveCoinsAfter(coins, -kShopPropPrice));
    save.SAVE_PlusManipulation();
    return kShopBought;
}

ShopNotice ShopBuyCannon(CMySave& save) {
    if (save.SAVE_GetMoney() < kShopCannonPrice || save.SAVE_GetIsCannon(kShopBuyableCannon)) {
        return kShopNotEnoughCoins;
    }
    const int coins = save.SAVE_GetMoney();
    if (coins < kShopCannonPrice) return kShopNotEnoughCoins;
    save.SAVE_SetMoney(SaveCoinsAfter(coins, -kShopCannonPrice));
    save.SAVE_SetIsCannon(kShopBuyableCannon, true);
    save.SAVE_SetCannonTag(kShopBuyableCannon);
    return kShopBought;
}

void ShopSelectCannon(CMySave& save, int cannon) {
    if (save.SAVE_GetIsCannon(cannon)) save.SAVE_SetCannonTag(cannon);
}

void ShopDeselectCannon(CMySave& save) { save.SAVE_SetCannonTag(kShopStandardCannon); }

ShopRowButtons ShopRowState(CMySave& save, int cannon) {
    if (!save.SAVE_GetIsCannon(cannon)) return {true, false, false};
    const bool inUse = save.SAVE_GetCannonTag() == cannon;
    return {false, !inUse, inUse};
}
