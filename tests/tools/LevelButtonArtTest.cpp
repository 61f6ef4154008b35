// The level buttons as the level select puts them together: a closed level's lock must hide the
// number under it completely, and the numbers must stay tall enough to read on a phone.
#include <gtest/gtest.h>

#include <cmath>

#include "art/ArtRegions.h"
#include "menus/LevelGrid.h"
#include "tests/tools/AssetFiles.h"

namespace {

using assettest::LoadGamePicture;
using assettest::Picture;

bool IsDigitCell(const engine::Rect& r) {
    for (int d = 0; d < art::kLevelNumberDigits.frames; ++d)
        if (r == art::FrameRect(art::kLevelNumberDigits, d)) return true;
    return false;
}

// A mark's texel (tx, ty) of the atlas, as a point in the button sprite's coordinates (y up).
engine::Vec2 TexelOnButton(const LevelMark& m, int tx, int ty) {
    const float left = m.position.x - m.rect.size.width / 2, top = m.position.y + m.rect.size.height / 2;
    return {left + (static_cast<float>(tx) - m.rect.origin.x + 0.5f), top - (static_cast<float>(ty) - m.rect.origin.y + 0.5f)};
}

// Whether the lock is fully opaque around a point of the button: every lock texel the point's
// texel could blend with when the sprites land between pixels.
bool LockHides(const Picture& atlas, const LevelMark& lock, engine::Vec2 p) {
    const float lx = p.x - (lock.position.x - lock.rect.size.width / 2);
    const float ly = (lock.position.y + lock.rect.size.height / 2) - p.y;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const int x = static_cast<int>(std::floor(lx)) + dx, y = static_cast<int>(std::floor(ly)) + dy;
            if (x < 0 || y < 0 || x >= lock.rect.size.width || y >= lock.rect.size.height) return false;
            if (atlas.Alpha(static_cast<int>(lock.rect.origin.x) + x, static_cast<int>(lock.rect.origin.y) + y) < 255)
                return false;
        }
    return true;
}

TEST(LevelButtonArt, LockHidesEveryNumberItSitsOn) {
    const Picture atlas = LoadGamePicture(art::kFileMenuAtlas);
    for (int level = 0; level < kLevelsPerChapter; ++level) {
        SCOPED_TRACE("level " + std::to_string(level + 1));
        const LevelButtonLook look = LevelButtonLookFor(level, false, 0);
        const LevelMark* lock = nullptr;
        for (const LevelMark& m : look.marks)
            if (m.rect == art::kLevelLock.rect) lock = &m;
        ASSERT_NE(lock, nullptr);
        int showing = 0;
        for (const LevelMark& m : look.marks) {
            if (!IsDigitCell(m.rect)) continue;
            ASSERT_GT(lock->zOrder, m.zOrder);
            const int x0 = static_cast<int>(m.rect.origin.x), y0 = static_cast<int>(m.rect.origin.y);
            for (int ty = y0; ty < y0 + static_cast<int>(m.rect.size.height); ++ty)
                for (int tx = x0; tx < x0 + static_cast<int>(m.rect.size.width); ++tx)
                    if (atlas.Alpha(tx, ty) > 8 && !LockHides(atlas, *lock, TexelOnButton(m, tx, ty))) ++showing;
        }
        EXPECT_EQ(showing, 0) << "pixels of the number show around the lock";
    }
}

TEST(LevelButtonArt, NumbersAreTallAndInkedInEveryDigit) {
    const Picture atlas = LoadGamePicture(art::kFileMenuAtlas);
    for (int d = 0; d < art::kLevelNumberDigits.frames; ++d) {
        SCOPED_TRACE("digit " + std::to_string(d));
        const engine::Rect cell = art::FrameRect(art::kLevelNumberDigits, d);
        const assettest::Ink ink = assettest::InkBox(atlas, static_cast<int>(cell.origin.x), static_cast<int>(cell.origin.y),
                                                     static_cast<int>(cell.size.width), static_cast<int>(cell.size.height));
        ASSERT_FALSE(ink.empty());
        EXPECT_GE(ink.height(), 0.6 * cell.size.height);
        EXPECT_GE(ink.width(), d == 1 ? 4 : 8);
    }
}

}  // namespace
