#pragma once

#include "art/Region.h"

// Pictures the browser's page shows itself, outside the game's canvas. They are plain PNG (the
// page has no unscrambling) and live in the assets' "page" folder, which the browser build serves
// beside the page instead of packing it with the game's pictures; the game never opens them.
namespace art {

inline constexpr Sheet kSheetTurnPhone{
    {"page/turn-phone.png"}, 1, 720, 1280, "the page's request to turn a phone held upright"};

}  // namespace art
