#pragma once

#include "art/Cannons.h"

class SaveGame;

// What the shop sells and how a press changes the save. The scene shows the answers; these rules
// know nothing of pictures so they can be checked without a screen.

inline constexpr int kShopPropPrice = 20000;
inline constexpr int kShopPropLimit = 9;    // the play scene shows the count with one digit
inline constexpr int kShopBuyableCannon = 1;  // the only cannon that is not owned from the start
inline constexpr int kShopCannonPrice = art::kCannons[kShopBuyableCannon].price;
inline constexpr int kShopStandardCannon = 0;
inline constexpr int kShopFirstRowCannon = 1;  // rows show cannons 1, 2 and 3; cannon 0 has none
inline constexpr int kShopRowCount = art::kCannonCount - kShopFirstRowCannon;
static_assert(!art::kCannons[kShopBuyableCannon].ownedFromStart && kShopCannonPrice > 0);

// The message box a purchase ends with.
struct ShopNotice {
    const char* text;
    const char* title;
};
inline constexpr ShopNotice kShopNotEnoughCoins{"Gold coin is not enough !", "Warning!"};
inline constexpr ShopNotice kShopOverLimit{"Amount exceeds the limit !", "Warning!"};
inline constexpr ShopNotice kShopBought{"Buying success !", "Congratulations!"};

// One prop for 20000 coins while fewer than 9 are held. Too few coins is told first, whatever
// the prop count.
ShopNotice ShopBuyProp(SaveGame& save);
// Cannon 1 for 50000 coins; once bought it is the cannon in use.
ShopNotice ShopBuyCannon(SaveGame& save);
// Puts an owned cannon in use; a cannon that is not owned changes nothing.
void ShopSelectCannon(SaveGame& save, int cannon);
// Back to the standard cannon.
void ShopDeselectCannon(SaveGame& save);

// Which of a row's three buttons shows: an owned cannon offers select or, while in use, deselect;
// a cannon not owned offers only the purchase.
struct ShopRowButtons {
    bool buy;
    bool select;
    bool deselect;
    bool operator==(const ShopRowButtons&) const = default;
};
ShopRowButtons ShopRowState(SaveGame& save, int cannon);
