#pragma once

#include "engine/base/Geometry.h"

// Pictures, rectangles (texture pixels, y down) and places (design units) of the shop screen.

inline constexpr const char* kFileShopAtlas = "4U.png";
inline constexpr int kShopBatchCapacity = 10;

// The panel with the offers and their prices drawn in.
inline constexpr engine::Rect kShopBackgroundRect{3, 3, 880, 470};
inline constexpr engine::Vec2 kShopBackgroundPos{480, 270};

inline constexpr engine::Rect kShopBuyButtonRect{890, 3, 60, 65};
inline constexpr engine::Rect kShopSelectButtonRect{890, 70, 60, 65};
inline constexpr engine::Rect kShopDeselectButtonRect{953, 3, 60, 65};
inline constexpr engine::Vec2 kShopPropButtonPos{440, 385};
// Rows of cannons 1, 2 and 3 in the right column; the prop offer shares the first row.
inline constexpr float kShopCannonColumnX = 840;
inline constexpr float kShopRowY[3] = {385, 260, 135};

inline constexpr engine::Rect kShopCoinIconRect{985, 121, 21, 25};
inline constexpr engine::Vec2 kShopCoinIconPos{22, 512};

// Coin digits: full stop, slash, then 0..9.
inline constexpr const char* kFileShopDigits = "qianshuzi.png";
inline constexpr int kShopDigitWidth = 13;
inline constexpr int kShopDigitHeight = 20;
inline constexpr char kShopDigitsFirstChar = '.';
inline constexpr engine::Vec2 kShopCoinLabelCorner{45, 503};  // lower-left corner

// The back button is cut from the shared "1U.png" atlas.
inline constexpr engine::Vec2 kShopBackButtonPos{28, 10};

// Purchase buttons breathe to draw the eye.
inline constexpr float kShopPulseScale = 1.2f;
inline constexpr float kShopPulseHalfSeconds = 0.5f;

inline constexpr int kShopZBatch = 1;
inline constexpr int kShopZInBatch = 1;
inline constexpr int kShopZButtons = 2;
inline constexpr int kShopZCoinLabel = 2;
