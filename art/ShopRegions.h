#pragma once

#include <iterator>

#include "art/Sheets.h"

// Pictures cut from the shop atlas "4U.png". The offers, their pictures and prices are drawn into
// the panel; the buttons sit on it at the rows below (design units).
namespace art {

inline constexpr Region kShopPanel{&kSheetShopAtlas, {3, 3, 880, 470}, "shop panel with offers and prices"};
inline constexpr Region kShopBuyButton{&kSheetShopAtlas, {890, 3, 60, 65}, "shop: buy (prop and cannon 1)"};
inline constexpr Region kShopUseButton{&kSheetShopAtlas, {890, 70, 60, 65}, "shop: use this cannon"};
inline constexpr Region kShopInUseButton{&kSheetShopAtlas, {953, 3, 60, 65}, "shop: cannon in use (tap to stop)"};
inline constexpr Region kShopCoinIcon{&kSheetShopAtlas, {985, 121, 21, 25}, "shop: coin icon"};

// Where the shop places the panel and its buttons (design units); the offers drawn into the
// panel line up with them.
inline constexpr engine::Vec2 kShopPanelCentre{480, 270};
inline constexpr engine::Vec2 kShopPropButtonPos{440, 385};
inline constexpr float kShopCannonColumnX = 840;
inline constexpr float kShopCannonRowY[] = {385, 260, 135};
static_assert(std::size(kShopCannonRowY) == kCannonCount - 1, "one row for every cannon but the standard one");

}  // namespace art
