#pragma once

#include "tools/assetgen/Paint.h"

namespace assetgen {

enum class Icon { Play, Pause, Restart, Home, Next, Retry, Shop, Speaker, Back, Levels, Help, Trophy, More, Forward, Check, Wheel };

// The icon's shape as a path, fitting a square of side `size` centred on (cx, cy).
void IconPath(cairo_t* cr, Icon icon, double cx, double cy, double size);
// The icon filled white with a dark rim and a soft shadow.
void DrawIcon(cairo_t* cr, Icon icon, double cx, double cy, double size);
// A round glossy button with an icon in the middle.
void RoundIconButton(cairo_t* cr, double cx, double cy, double r, Rgb base, Icon icon);

// Button colours, one per role, so the same action looks the same on every screen.
inline constexpr Rgb kGreen{0.18, 0.72, 0.3};
inline constexpr Rgb kBlue{0.16, 0.45, 0.9};
inline constexpr Rgb kOrange{0.95, 0.5, 0.1};
inline constexpr Rgb kPurple{0.55, 0.28, 0.85};
inline constexpr Rgb kRed{0.85, 0.18, 0.2};
inline constexpr Rgb kGold{0.95, 0.7, 0.12};
inline constexpr Rgb kTeal{0.1, 0.65, 0.7};

}  // namespace assetgen
