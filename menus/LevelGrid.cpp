/*
 * Works out where a level button sits and which marks it carries, as plain data: texture
 * rectangle, position and z-order for each mark, with no nodes created.
 */
#include "menus/LevelGrid.h"

#include "art/ArtRegions.h"

namespace {

constexpr engine::Vec2 kFirstButton{180, 395};
// The negative y sends later rows down the screen: level 0 is at (180, 395) and the second row at
// y 290.
constexpr engine::Vec2 kButtonSpacing{150, -105};

constexpr engine::Vec2 kOneDigitAt{38.16f, 38.25f};
constexpr engine::Vec2 kTensDigitAt{29.16f, 38.25f};
constexpr engine::Vec2 kUnitsDigitAt{46.8f, 38.25f};
constexpr engine::Vec2 kLockAt{39.6f, 30};
constexpr engine::Vec2 kBadgeAt{72, 61.5f};
constexpr engine::Vec2 kStarMarkAt[3] = {{20.16f, 18}, {38.16f, 12}, {56.16f, 18}};

constexpr int kMaxStars = 3;
constexpr int kNumberZ = 1;
constexpr int kLockZ = 2;
constexpr int kStarZ = 1;

}  // namespace

engine::Vec2 LevelButtonPosition(int level) {
    const float column = static_cast<float>(level % kLevelColumns);
    const float row = static_cast<float>(level / kLevelColumns);
    return {kFirstButton.x + kButtonSpacing.x * column, kFirstButton.y + kButtonSpacing.y * row};
}

LevelButtonLook LevelButtonLookFor(int level, bool open, int stars) {
    LevelButtonLook look{LevelButtonPosition(level), open, {}};
    const int number = level + 1;
    if (number <= 9) {
        look.marks.push_back({art::FrameRect(art::kLevelNumberDigits, number), kOneDigitAt, kNumberZ});
    } else {
        // Level 11 is shown as 12: digit 1, then digit 2. Only tens and units are drawn.
        look.marks.push_back(
            {art::FrameRect(art::kLevelNumberDigits, (number / 10) % 10), kTensDigitAt, kNumberZ});
        look.marks.push_back({art::FrameRect(art::kLevelNumberDigits, number % 10), kUnitsDigitAt, kNumberZ});
    }
    // A closed level ends here with its number and lock; its stars are ignored.
    if (!open) {
        look.marks.push_back({art::kLevelLock.rect, kLockAt, kLockZ});
        return look;
    }
    if (stars >= 1) {
        // Capped because it indexes the badge table: 5 stars would use entry 2.
        const int badge = stars < kMaxStars ? stars : kMaxStars;
        look.marks.push_back({art::kLevelBadge[badge - 1].rect, kBadgeAt, kStarZ});
    }
    // Two stars give full, full, empty; zero gives three empty marks and no badge.
    for (int place = 1; place <= kMaxStars; ++place) {
        const engine::Rect& mark = place <= stars ? art::kLevelStarFull.rect : art::kLevelStarEmpty.rect;
        look.marks.push_back({mark, kStarMarkAt[place - 1], kStarZ});
    }
    return look;
}
