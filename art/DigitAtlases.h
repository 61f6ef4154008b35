#pragma once

#include "art/Region.h"

// The number fonts. Each file is one row of cells; its size is cellCount x cellWidth by cellHeight.
namespace art {

// HUD coins, summary score and reward: "%d" of non-negative numbers.
inline constexpr DigitAtlas kCoinDigits{"jifenshuzi.png", 15, 23, '0', 10, "0123456789", false,
                                        "coins and summary score"};
// HUD score and best score: "%d", negative after a penalty (cells '-', '.', '/', '0'..'9').
inline constexpr DigitAtlas kScoreDigits{"defenshuzi.png", 10, 18, '-', 13, "-0123456789", false,
                                         "score and best score"};
// Floating score texts print '/' in place of '-'.
inline constexpr DigitAtlas kLossDigits{"hongseshuzi.png", 24, 30, '/', 11, "/0123456789", true,
                                        "floating penalty, red"};
inline constexpr DigitAtlas kGainDigits{"lvseshuzi.png", 24, 30, '/', 11, "0123456789", true,
                                        "floating points, green"};
// Panel level label "2/7".
inline constexpr DigitAtlas kLevelDigits{"guankashuzi.png", 18, 20, '/', 11, "/0123456789", false,
                                         "panel level label"};
// Star counts "12/60", "37/180".
inline constexpr DigitAtlas kStarCountDigits{"xingxingshuzi.png", 18, 18, '/', 11, "/0123456789", false,
                                             "star counts"};
// Shop coins (cells '.', '/', '0'..'9').
inline constexpr DigitAtlas kShopCoinDigits{"qianshuzi.png", 13, 20, '.', 12, "0123456789", false,
                                            "shop coins"};

// The game's words where no picture holds them (message boxes, the aim's angle, the level's
// number and its opening line): every printable ASCII character from ' ', one cell each, and in
// the last cell (the character kDegreeSign) a degree sign.
inline constexpr char kDegreeSign = '\x7f';
inline constexpr DigitAtlas kTextFont{"wenzi.png", 18, 30, ' ', 96,
                                      "!\"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`"
                                      "abcdefghijklmnopqrstuvwxyz{|}~\x7f",
                                      false, "text: message boxes, aim angle, level number and opening line"};

inline constexpr const DigitAtlas* kAllDigitAtlases[] = {&kCoinDigits,  &kScoreDigits,     &kLossDigits,
                                                         &kGainDigits,  &kLevelDigits,     &kStarCountDigits,
                                                         &kShopCoinDigits, &kTextFont};

}  // namespace art
