#pragma once

#include "engine/base/Geometry.h"

// Where the shop screen puts what it cuts from its atlas (design units) and how it animates;
// the pictures themselves and the button rows are named in the art manifest (art/ShopRegions.h).

inline constexpr int kShopBatchCapacity = 10;

inline constexpr engine::Vec2 kShopCoinIconPos{22, 512};
inline constexpr engine::Vec2 kShopCoinLabelCorner{45, 503};  // lower-left corner
inline constexpr engine::Vec2 kShopBackButtonPos{28, 10};
// The save notice, under the words of the left-hand panel, while the progress is not saved as usual.
inline constexpr engine::Vec2 kShopSaveNoticePos{272, 136};
inline constexpr float kShopSaveNoticeWidth = 390;

// Purchase buttons breathe to draw the eye.
inline constexpr float kShopPulseScale = 1.2f;
inline constexpr float kShopPulseHalfSeconds = 0.5f;

inline constexpr int kShopZBatch = 1;
inline constexpr int kShopZInBatch = 1;
inline constexpr int kShopZButtons = 2;
inline constexpr int kShopZCoinLabel = 2;
inline constexpr int kShopZSaveNotice = 2;
